#pragma once

#include "engine/navigation/nav_mesh_baker.h"

#include <DetourNavMeshQuery.h>

#include <optional>
#include <vector>

namespace Engine {

/// Detour's queries on a baked mesh.
class NavMesh {
public:
    struct Point {
        dtPolyRef polygon = 0;
        Vec3 position{};
    };

    explicit NavMesh(DetourMesh mesh);

    /// The nearest point of the mesh, seen from above, if there is one within `reach`.
    std::optional<Point> Snap(const Vec3& position, float reach, const dtQueryFilter& filter) const;

    /// The corners of a taut path, which need not be the shortest; empty if the end is cut off.
    std::vector<Vec3> FindPath(const Point& start, const Point& end,
                               const dtQueryFilter& filter) const;

    bool IsClearBetween(const Point& from, const Vec3& to, const dtQueryFilter& filter) const;

    /// Points just off the corners of the walls and of the borders between area types: the only
    /// places where a shortest path can turn.
    const std::vector<Point>& TurningPoints() const { return turningPoints; }

private:
    void CollectTurningPoints(const dtMeshTile& tile, const dtPoly& polygon);

    DetourMesh mesh;
    dtNavMeshQuery query;
    std::vector<Point> turningPoints;
};

} // namespace Engine
