/*
 * Flattens a scene's navigation components into rectangles and circles at height 0. Add fills the
 * lists by walking down an object's hierarchy, and the mesh is then baked from them. Real heights
 * survive only in the areas, where HeightAt looks them up.
 */
#include "engine/navigation/floor_plan.h"

#include "engine/navigation/nav_components.h"

#include <algorithm>

namespace Engine {
namespace {

FloorPlan::Rectangle Footprint(const Transform& transform, const Vec2& size, float margin) {
    // The margin is added after scaling, so it stays in world units: a size of 10 by 10 at scale
    // (2, 1, 1) with margin 0.25 gives half sizes of 10.25 and 5.25.
    const Vec3 halfSize = glm::abs(transform.WorldScale() * Vec3(size.x, 0.0f, size.y)) * 0.5f;
    return {Flattened(transform.Position()), LookRotation(Flattened(transform.Forward())),
            Flattened(halfSize + margin)};
}

FloorPlan::Circle Footprint(const Transform& transform, float radius, float margin) {
    const Vec3 scale = glm::abs(transform.WorldScale());
    return {Flattened(transform.Position()), radius * std::max(scale.x, scale.z) + margin};
}

} // namespace

// The corners run round the outline in order, which lets the baker split it into triangles 0-1-2
// and 0-2-3.
std::array<Vec3, 4> FloorPlan::Rectangle::Corners() const {
    const Vec3 right = heading * Axis::Right * halfSize.x;
    const Vec3 forward = heading * Axis::Forward * halfSize.z;
    return {center - right - forward, center - right + forward, center + right + forward,
            center + right - forward};
}

float FloorPlan::Rectangle::DistanceTo(const Vec3& point) const {
    const Vec3 local = Inverse(heading) * Flattened(point - center);
    // Only what sticks out beyond the half size counts. For half size (5, 0, 5), a local point (8,
    // 0, 9) leaves (3, 0, 4), so 5; a point inside gives 0.
    return glm::length(glm::max(glm::abs(local) - halfSize, 0.0f));
}

void FloorPlan::Add(const Object& object) {
    const Transform& transform = object.GetTransform();
    for (const Ref<NavArea> area : object.GetComponents<NavArea>()) {
        if (area->IsEnabled()) {
            areas.push_back(
                {Footprint(transform, area->size, 0.0f), transform.Position().y, area->areaType});
        }
    }
    for (const Ref<NavObstacle> obstacle : object.GetComponents<NavObstacle>()) {
        if (!obstacle->IsEnabled()) {
            continue;
        }
        if (obstacle->shape == NavObstacle::Form::Box) {
            boxes.push_back(Footprint(transform, obstacle->size, obstacle->clearance));
        } else {
            circles.push_back(Footprint(transform, obstacle->radius, obstacle->clearance));
        }
    }
    for (const Transform* child : transform.Children()) {
        Add(child->Owner());
    }
}

Bounds FloorPlan::AreaBounds() const {
    Bounds bounds{areas.front().outline.center};
    for (const Area& area : areas) {
        for (const Vec3& corner : area.outline.Corners()) {
            bounds.Encapsulate({corner});
        }
    }
    return bounds;
}

float FloorPlan::HeightAt(const Vec3& point) const {
    const auto distance = [&](const Area& area) { return area.outline.DistanceTo(point); };
    // Overlapping areas can both be at distance 0; the one added first wins.
    return std::ranges::min_element(areas, {}, distance)->height;
}

} // namespace Engine
