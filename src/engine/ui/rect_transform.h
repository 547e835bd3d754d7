#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

struct Placement;

/// Lays a UI object out inside its parent's rectangle, in canvas units with y up. The object's
/// Transform then shifts it, and scales and turns it about the pivot.
class RectTransform final : public Component {
public:
    // Fractions of the parent's rectangle. Where the two differ, this one stretches with it.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f}; // a fraction of this rectangle

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition = position; }

    /// The size beyond that which the anchors span. On a canvas, the size of the screen.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size) { sizeDelta = size; }

    /// From the parent's pivot to this one: the space that the parent's ScreenToLocal answers in.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);

    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// Measured from the pivot; zero while the rectangle is scaled to nothing.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// The middle of the rectangle, in screen pixels.
    Vec2 ScreenCenter() const;

    void Describe(Fields& fields) override;

private:
    friend struct Placement;

    Vec2 SizeIn(const Placement& parent) const;
    Vec2 PositionIn(const Placement& parent) const;

    Vec2 anchoredPosition{};
    Vec2 sizeDelta{};
};

} // namespace Engine
