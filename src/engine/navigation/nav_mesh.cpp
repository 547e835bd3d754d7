/*
 * Answers path and line-of-sight questions on a baked mesh of one tile at height 0. The
 * constructor readies the query and gathers the points where shortest paths may turn. Snap turns
 * positions into points on the mesh, and the other queries start from such points.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/checked_index.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

constexpr int MaxPolygons = 2048; // that one search may visit
/// Keeps lines of sight off the walls, along which rounding would decide them.
constexpr float WallGap = 0.005f;

} // namespace

NavMesh::NavMesh(DetourMesh bakedMesh) : mesh(std::move(bakedMesh)) {
    query.init(mesh.get(), MaxPolygons);
    const dtMeshTile& tile = *mesh->getTileAt(0, 0, 0);
    for (int i = 0; i < tile.header->polyCount; ++i) {
        CollectTurningPoints(tile, tile.polys[i]);
    }
}

void NavMesh::CollectTurningPoints(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto vertex = [&](int i) {
        return glm::make_vec3(&tile.verts[3 * polygon.verts[i % polygon.vertCount]]);
    };
    for (int edge = 0; edge < polygon.vertCount; ++edge) {
        const int neighbor = polygon.neis[edge]; // counted from 1
        // Between polygons with the same flags the ground is open, so no path has to turn at their
        // shared edge.
        if (neighbor != 0 && tile.polys[neighbor - 1].flags == polygon.flags) {
            continue;
        }
        const Vec3 along = Normalized(vertex(edge + 1) - vertex(edge));
        // Polygons run clockwise from above, so the inside of an edge along +z is at +x. An edge
        // from (0, 0, 0) to (0, 0, 4) gives the point (0.005, 0, 4.005).
        const Vec3 inwards = glm::cross(Axis::Up, along);
        const Vec3 pastTheEnd = vertex(edge + 1) + (along + inwards) * WallGap;
        // The default filter admits all area types; the filter of a later search decides which of
        // them count.
        if (const auto point = Snap(pastTheEnd, WallGap, dtQueryFilter())) {
            turningPoints.push_back(*point);
        }
    }
}

std::optional<NavMesh::Point> NavMesh::Snap(const Vec3& position, float reach,
                                            const dtQueryFilter& filter) const {
    const Vec3 center = Flattened(position);
    const Vec3 halfSize(reach, 1.0f, reach); // the mesh lies only roughly at height 0
    Point point;
    query.findNearestPoly(glm::value_ptr(center), glm::value_ptr(halfSize), &filter, &point.polygon,
                          glm::value_ptr(point.position));
    // The box reaches farther at its corners: with a reach of 1.5, an offset of (1.4, 1.4) is
    // inside it but 1.98 away.
    const bool isInReach = glm::distance(center, Flattened(point.position)) <= reach;
    return point.polygon != 0 && isInReach ? std::optional(point) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(const Point& start, const Point& end,
                                    const dtQueryFilter& filter) const {
    const float* from = glm::value_ptr(start.position);
    const float* to = glm::value_ptr(end.position);
    std::vector<dtPolyRef> corridor(MaxPolygons);
    int length = 0;
    query.findPath(start.polygon, end.polygon, from, to, &filter, corridor.data(), &length,
                   MaxPolygons);
    if (length == 0 || At(corridor, length - 1) != end.polygon) {
        return {}; // Detour also offers paths that only come close
    }

    // Room for both ends and one turn at each of the length - 1 shared edges.
    std::vector<Vec3> corners(static_cast<std::size_t>(length) + 1);
    int cornerCount = 0;
    query.findStraightPath(from, to, corridor.data(), length, glm::value_ptr(corners[0]), nullptr,
                           nullptr, &cornerCount, Count(corners));
    corners.resize(static_cast<std::size_t>(cornerCount));
    return corners;
}

bool NavMesh::IsClearBetween(const Point& from, const Vec3& to, const dtQueryFilter& filter) const {
    dtRaycastHit hit{};
    query.raycast(from.polygon, glm::value_ptr(from.position), glm::value_ptr(to), &filter,
                  /*options=*/0, &hit);
    // Detour sets t below 1 where a wall stops the ray and to a huge value where none does. A
    // failed query leaves 0, which counts as blocked.
    return hit.t >= 1.0f;
}

} // namespace Engine
