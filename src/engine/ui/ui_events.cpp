/*
 * Finds the topmost UI under a point, and turns a press and release on one button into a click.
 * HitAt walks the canvases afresh for each query; SendClicks keeps the pressed button in held
 * between frames, and PressedButton reads what it left there.
 */
#include "engine/ui/ui_events.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

struct Hit {
    bool isBlocked = false;
    Ref<Button> button; // the live one that the topmost thing belongs to
};

// A button takes the pointer over its own rectangle, image or not; a text does so only inside a
// button.
bool TakesPointer(const Object& object, Ref<Button> enclosingButton) {
    if (enclosingButton && (&enclosingButton->Owner() == &object || FindLive<UiText>(object))) {
        return true;
    }
    const Image* image = FindLive<Image>(object);
    return image && image->blocksPointer;
}

Hit HitAt(Vec2 screenPoint) {
    Hit topmost;
    WalkCanvases(Ref<Button>(),
                 [&](const Object& object, const Placement& placement, Ref<Button>& enclosing) {
                     // A disabled button is taken too: it still blocks, and it hides a button
                     // further out.
                     if (const Ref<Button> own = object.GetComponent<Button>()) {
                         enclosing = own;
                     }
                     if (TakesPointer(object, enclosing) && placement.Contains(screenPoint)) {
                         // The walk runs from bottom to top, so a later hit replaces an earlier
                         // one.
                         topmost = {true, enclosing && enclosing->IsLive() ? enclosing : nullptr};
                     }
                 });
    return topmost;
}

} // namespace

bool UiEvents::IsPointerOver(int fingerId) const {
    const Input& input = Input::Current();
    if (fingerId == MouseFingerId) {
        return IsUiAt(input.PointerPosition());
    }
    return std::ranges::any_of(input.Touches(), [&](const Touch& touch) {
        return touch.fingerId == fingerId && IsUiAt(touch.position);
    });
}

bool UiEvents::IsUiAt(Vec2 screenPoint) const {
    return HitAt(screenPoint).isBlocked;
}

void UiEvents::SendClicks() {
    const Input& input = Input::Current();
    for (const PointerEvent& event : input.PointerEvents()) {
        if (event.action == PointerEvent::Action::Down) {
            held = HitAt(event.position).button;
        } else if (event.action == PointerEvent::Action::Up) {
            Release(event.position);
        } else if (event.action == PointerEvent::Action::Cancel) {
            held = nullptr;
        }
    }
    // Sliding off clears this but not held, so sliding back on shows the button pressed again.
    isOverHeld = held && HitAt(input.PointerPosition()).button == held;
}

void UiEvents::Release(Vec2 position) {
    // Cleared first, so held is already null while the handlers of clicked run.
    const Ref<Button> button = std::exchange(held, nullptr);
    if (button && HitAt(position).button == button) {
        button->Guard([&] { button->clicked.Emit(); });
    }
}

} // namespace Engine
