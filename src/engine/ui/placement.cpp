/*
 * Works out where a UI object lies by climbing to the nearest canvas, or to the bare screen, and
 * applying OfChild on the way back down. A placement keeps its rectangle in local units, while
 * axes and origin carry that space to screen pixels, so hit tests go through the inverse.
 */
#include "engine/ui/placement.h"

#include "engine/device/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <glm/matrix.hpp>

namespace Engine {
namespace {

constexpr Vec2 Middle{0.5f};

Placement WholeScreen(float pixelsPerUnit) {
    const Vec2 pixels = Screen::Current().Size();
    const Vec2 size = pixels / pixelsPerUnit;
    // At 1080 by 1920 pixels and 2 per unit, the size is 540 by 960, min is (-270, -480) and the
    // origin is (540, 960).
    return {{-size * Middle, size, glm::mat2(pixelsPerUnit), pixels * Middle}};
}

/// The transform's rotation and scale, seen from the front.
glm::mat2 LocalAxes(const Transform& transform) {
    const Quat& rotation = transform.LocalRotation();
    return {Vec2(rotation * Axis::Right) * transform.LocalScale().x,
            Vec2(rotation * Axis::Up) * transform.LocalScale().y};
}

} // namespace

std::optional<Vec2> Placement::ToLocal(Vec2 screenPoint) const {
    // A scale of zero has no inverse; isnormal also turns away NaN and infinity.
    if (!std::isnormal(glm::determinant(axes))) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (screenPoint - origin);
}

bool Placement::Contains(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ToLocal(screenPoint);
    return local && glm::all(glm::greaterThanEqual(*local, min)) &&
           glm::all(glm::lessThanEqual(*local, min + size));
}

Placement Placement::Scaled(float factor) const {
    // Shrinking the axes alone would draw the rectangle towards its pivot; the shifted origin
    // keeps the middle where it was.
    return {{min, size, axes * factor, ToScreen(PointAt(Middle) * (1.0f - factor))}};
}

Placement Placement::OfChild(const Object& child) const {
    const Transform& transform = child.GetTransform();
    Vec2 childSize = size;
    Vec2 pivot = Middle;
    Vec2 position = PointAt(Middle) + Vec2(transform.LocalPosition());
    if (const Ref<RectTransform> rect = child.GetComponent<RectTransform>()) {
        childSize = rect->SizeIn(*this);
        pivot = rect->pivot;
        position = rect->PositionIn(*this);
    }
    // Min is set so that the pivot falls on local zero, the point that rotation and scale leave in
    // place.
    return {{-childSize * pivot, childSize, axes * LocalAxes(transform), ToScreen(position)}};
}

Placement Placement::Of(const Object& object) {
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    return canvas ? WholeScreen(canvas->PixelsPerUnit()) : OfParent(object).OfChild(object);
}

Placement Placement::OfParent(const Object& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? Of(parent->Owner()) : WholeScreen(1.0f);
}

} // namespace Engine
