#pragma once

#include "engine/render/overlay.h"

#include <optional>

namespace Engine {

class Object;

/// Where a UI object lies on the screen. The origin of its own space is its pivot.
struct Placement : Overlay::Area {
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
