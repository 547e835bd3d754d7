#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/object.h"

#include <array>
#include <vector>

namespace Engine {

/// A scene's navigation components seen from above: everything in it lies at height 0.
struct FloorPlan {
    struct Rectangle {
        Vec3 center{};
        Quat heading = NoRotation;
        Vec3 halfSize{};

        std::array<Vec3, 4> Corners() const;
        float DistanceTo(const Vec3& point) const;
    };

    struct Area {
        Rectangle outline;
        float height = 0.0f;
        int type = 0;
    };

    struct Circle {
        Vec3 center{};
        float radius = 0.0f;
    };

    std::vector<Area> areas;
    // The obstacles, grown by their clearance.
    std::vector<Rectangle> boxes;
    std::vector<Circle> circles;

    /// Adds the enabled components on `object` and below it, whether their objects are active or
    /// not.
    void Add(const Object& object);

    // These two need at least one area.
    Bounds AreaBounds() const;
    /// The height of the area nearest to `point`.
    float HeightAt(const Vec3& point) const;
};

} // namespace Engine
