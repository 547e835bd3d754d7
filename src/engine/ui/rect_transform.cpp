/*
 * Resolves anchors, pivot and offsets against a parent's placement. The public queries that need a
 * placement build it anew at each call, climbing the ancestors, so nothing here has to be
 * refreshed after a change.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace Engine {

Vec2 RectTransform::SizeDelta() const {
    return Owner().GetComponent<Canvas>() ? Placement::Of(Owner()).size : sizeDelta;
}

Vec2 RectTransform::LocalPosition() const {
    return PositionIn(Placement::OfParent(Owner()));
}

void RectTransform::SetLocalPosition(Vec2 position) {
    // PositionIn adds anchoredPosition unscaled, so moving it by the difference reaches the target
    // whatever the anchors and the Transform add.
    anchoredPosition += position - LocalPosition();
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    return Placement::Of(Owner()).Contains(screenPoint);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Placement::Of(Owner()).ToLocal(screenPoint).value_or(Vec2{});
}

Vec2 RectTransform::ScreenCenter() const {
    const Placement placement = Placement::Of(Owner());
    return placement.ToScreen(placement.PointAt(Vec2(0.5f)));
}

void RectTransform::Describe(Fields& fields) {
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("anchoredPosition", anchoredPosition);
    fields("sizeDelta", sizeDelta);
}

Vec2 RectTransform::SizeIn(const Placement& parent) const {
    // Anchors 0 and 1 in a parent 1000 wide, with a sizeDelta of -40, give 960; equal anchors
    // leave sizeDelta alone.
    return parent.size * (anchorMax - anchorMin) + sizeDelta;
}

Vec2 RectTransform::PositionIn(const Placement& parent) const {
    // Where the anchors differ, the pivot picks the point between them: 0.2 and 0.6 with a pivot
    // of 0.5 give 0.4.
    const Vec2 anchor = parent.PointAt(anchorMin + (anchorMax - anchorMin) * pivot);
    return anchor + anchoredPosition + Vec2(GetTransform().LocalPosition());
}

} // namespace Engine
