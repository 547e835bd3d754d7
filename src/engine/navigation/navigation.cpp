/*
 * Bakes walkable ground and finds paths on it. Bake keeps the plan beside its mesh, because the
 * mesh is flat and the plan knows the heights. FindPath snaps both ends, takes Detour's path,
 * tries to beat it with a shortcut search and then restores the heights.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/shortcut_search.h"

namespace Engine {
namespace {

float Length(const std::vector<Vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

} // namespace

struct Navigation::Baked {
    Baked(FloorPlan plan, DetourMesh mesh) : plan(std::move(plan)), mesh(std::move(mesh)) {}

    FloorPlan plan;
    NavMesh mesh;
};

// Defined here, where Baked is complete, as unique_ptr needs to delete it.
Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::Bake(std::span<const Ref<Object>> roots) {
    // Dropped first, so that no old mesh remains if baking throws or finds no ground.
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
    const NavMesh& mesh = baked->mesh;
    dtQueryFilter filter;
    // Bit n admits type n: 5 admits types 0 and 2, and -1 admits all 16.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    const auto start = mesh.Snap(from, SnapDistance, filter);
    const auto end = mesh.Snap(to, SnapDistance, filter);
    if (!start || !end) {
        return {};
    }

    std::vector<Vec3> corners = mesh.FindPath(*start, *end, filter);
    // An empty path has length 0, which no shortcut can beat, so it stays empty.
    corners = FindShortcut(mesh, *start, *end, filter, Length(corners)).value_or(corners);
    for (Vec3& corner : corners) {
        corner.y = baked->plan.HeightAt(corner);
    }
    return corners;
}

} // namespace Engine
