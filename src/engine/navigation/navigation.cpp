#include "engine/navigation/navigation.h"

#include "engine/core/checked_index.h"
#include "engine/navigation/nav_mesh_baker.h"

#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

constexpr int MaxPolygons = 2048; // that one search may visit

struct MeshPoint {
    dtPolyRef polygon = 0; // 0 when there is no mesh nearby
    Vec3 position{};
};

MeshPoint Snap(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vec3& point) {
    const Vec3 flat = Flattened(point);
    const Vec3 reach(Navigation::SnapDistance);
    MeshPoint snapped;
    query.findNearestPoly(glm::value_ptr(flat), glm::value_ptr(reach), &filter, &snapped.polygon,
                          glm::value_ptr(snapped.position));
    return snapped;
}

/// Empty unless it reaches the end: Detour also offers paths that only come close.
std::vector<dtPolyRef> FindCorridor(const dtNavMeshQuery& query, const dtQueryFilter& filter,
                                    const MeshPoint& start, const MeshPoint& end) {
    std::vector<dtPolyRef> corridor(MaxPolygons);
    int count = 0;
    query.findPath(start.polygon, end.polygon, glm::value_ptr(start.position),
                   glm::value_ptr(end.position), &filter, corridor.data(), &count, MaxPolygons);
    corridor.resize(static_cast<std::size_t>(count));
    return !corridor.empty() && corridor.back() == end.polygon ? corridor
                                                               : std::vector<dtPolyRef>{};
}

std::vector<Vec3> PullTaut(const dtNavMeshQuery& query, const std::vector<dtPolyRef>& corridor,
                           const MeshPoint& start, const MeshPoint& end) {
    std::vector<Vec3> corners(corridor.size() + 1);
    int count = 0;
    query.findStraightPath(glm::value_ptr(start.position), glm::value_ptr(end.position),
                           corridor.data(), Count(corridor), glm::value_ptr(corners[0]), nullptr,
                           nullptr, &count, Count(corners));
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

} // namespace

struct Navigation::Baked {
    Baked(FloorPlan plan, DetourMesh mesh) : plan(std::move(plan)), mesh(std::move(mesh)) {
        query.init(this->mesh.get(), MaxPolygons);
    }

    FloorPlan plan;
    DetourMesh mesh;
    dtNavMeshQuery query;
};

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::Bake(std::span<const Ref<Object>> roots) {
    baked.reset();
    FloorPlan plan;
    for (const Ref<Object> root : roots) {
        plan.Add(*root);
    }
    if (DetourMesh mesh = BakeNavMesh(plan)) {
        baked = std::make_unique<Baked>(std::move(plan), std::move(mesh));
    }
}

std::vector<Vec3> Navigation::FindPath(const Vec3& from, const Vec3& to, int areaMask) const {
    if (!baked) {
        return {};
    }
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    const MeshPoint start = Snap(baked->query, filter, from);
    const MeshPoint end = Snap(baked->query, filter, to);
    const std::vector<dtPolyRef> corridor = FindCorridor(baked->query, filter, start, end);
    if (corridor.empty()) {
        return {};
    }
    std::vector<Vec3> corners = PullTaut(baked->query, corridor, start, end);
    for (Vec3& corner : corners) {
        corner.y = baked->plan.HeightAt(corner);
    }
    return corners;
}

} // namespace Engine
