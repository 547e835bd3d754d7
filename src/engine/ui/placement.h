#pragma once

#include "engine/math/vector.h"

#include <glm/mat2x2.hpp>

#include <optional>

namespace Engine {

class Object;

/// Where a UI object lies: a rectangle in the object's own space, whose origin is its pivot, and
/// the way from that space to screen pixels.
struct Placement {
    Vec2 min{};
    Vec2 size{};
    glm::mat2 axes{1.0f};
    Vec2 origin{};

    Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    /// None while the rectangle is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const;

    /// The point at that fraction of the rectangle, from its bottom left.
    Vec2 PointAt(Vec2 fraction) const { return min + size * fraction; }

    /// The same, scaled about the middle of the rectangle.
    Placement Scaled(float factor) const;

    /// Places a child of the object that lies here. One without a RectTransform fills it.
    Placement OfChild(const Object& child) const;

    /// Worked out afresh from the object's canvas down, so it is never stale.
    static Placement Of(const Object& object);
    /// For an object that has none, the bare screen.
    static Placement OfParent(const Object& object);
};

} // namespace Engine
