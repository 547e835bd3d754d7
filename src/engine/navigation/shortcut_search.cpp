/*
 * Looks for a path shorter than a given length, over straight lines between the start, the mesh's
 * turning points and the end. Reaching a stop queues legs to the others, and the leg with the
 * least possible total is tested next. As the straight distance to the end never overestimates,
 * the first route to arrive there is the shortest of these.
 */
#include "engine/navigation/shortcut_search.h"

#include <algorithm>
#include <queue>

namespace Engine {
namespace {

struct Stop {
    NavMesh::Point point;
    bool isReached = false;
    const Stop* previous = nullptr;
};

/// A straight line that may or may not be clear. That is tested only when it is the best one left.
struct Leg {
    float leastTotal; // of any whole path that takes this leg
    // Includes this leg itself.
    float lengthSoFar;
    const Stop* from;
    Stop* to;

    bool operator>(const Leg& other) const { return leastTotal > other.leastTotal; }
};

std::vector<Vec3> CornersUpTo(const Stop& last) {
    std::vector<Vec3> corners;
    for (const Stop* stop = &last; stop; stop = stop->previous) {
        corners.push_back(stop->point.position);
    }
    std::ranges::reverse(corners);
    return corners;
}

} // namespace

std::optional<std::vector<Vec3>> FindShortcut(const NavMesh& mesh, const NavMesh::Point& start,
                                              const NavMesh::Point& end,
                                              const dtQueryFilter& filter, float lengthToBeat) {
    // Legs and stops point into this vector, so it must not grow once the search begins.
    std::vector<Stop> stops{{start}};
    for (const NavMesh::Point& point : mesh.TurningPoints()) {
        stops.push_back({point});
    }
    stops.push_back({end});

    std::priority_queue<Leg, std::vector<Leg>, std::greater<>> legs;
    const auto reach = [&](Stop& stop, const Stop* previous, float lengthSoFar) {
        stop.isReached = true;
        stop.previous = previous;
        for (Stop& next : stops) {
            const Vec3& position = next.point.position;
            const float length = lengthSoFar + glm::distance(stop.point.position, position);
            const float leastTotal = length + glm::distance(position, end.position);
            // With 12 to beat, a stop 5 from the start and 8 from the end is dropped, since 13 is
            // too long.
            if (!next.isReached && leastTotal < lengthToBeat) {
                legs.push({leastTotal, length, &stop, &next});
            }
        }
    };

    reach(stops.front(), nullptr, 0.0f);
    while (!legs.empty() && !stops.back().isReached) {
        const Leg leg = legs.top();
        legs.pop();
        // Several queued legs may lead to one stop. The shortest clear one comes out first, and
        // the rest are skipped without a ray test.
        if (!leg.to->isReached &&
            mesh.IsClearBetween(leg.from->point, leg.to->point.position, filter)) {
            reach(*leg.to, leg.from, leg.lengthSoFar);
        }
    }
    // If the legs run out first, no path beats the given length.
    return stops.back().isReached ? std::optional(CornersUpTo(stops.back())) : std::nullopt;
}

} // namespace Engine
