/*
 * Folds touch and mouse into one pointer: the finger queries ask the current screen whether the
 * device is mobile, then read either the first touch or the mouse. Presses are filtered through
 * the UI but releases are not, so a drag that ends on the UI still reports its release.
 */
#include "lib/input/vem_input.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_events.h"

namespace VemorLib::VemInput {
namespace {

constexpr int FirstFingerId = 0;

bool IsMobile() {
    return Screen::Current().IsMobile();
}

bool FirstTouchIs(TouchPhase phase) {
    const auto touches = Input::Current().Touches();
    return !touches.empty() && touches.front().phase == phase;
}

} // namespace

bool IsOnUI(int fingerId) {
    // Without UI events the second call is never made and the answer is false, so no press is held
    // back.
    return UiEvents::Exists() && UiEvents::Current().IsPointerOver(fingerId);
}

bool IsUIAt(Vec2 screenPos) {
    return UiEvents::Exists() && UiEvents::Current().IsUiAt(screenPos);
}

bool IsFingerDown() {
    return IsMobile() ? FirstTouchIs(TouchPhase::Began) && !IsOnUI(FirstFingerId)
                      : Input::Current().PointerWentDown() && !IsOnUI();
}

bool IsFingerUp() {
    return IsMobile() ? FirstTouchIs(TouchPhase::Ended) : Input::Current().PointerWentUp();
}

Vec2 FingerScreenPos() {
    if (!IsMobile()) {
        return Input::Current().PointerPosition();
    }
    const auto touches = Input::Current().Touches();
    return touches.empty() ? Vec2{} : touches.front().position;
}

Vec2 FingerWorldPos() {
    return Camera::Main()->ScreenToWorldPoint({FingerScreenPos(), 0.0f});
}

} // namespace VemorLib::VemInput
