#include "game/systems/raw_input_system.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "lib/input/vem_input.h"

#include <algorithm>
#include <utility>

namespace VemorGame::Systems {
namespace {

/// Where the pointer was let go of last in this frame.
Vec2 ReleasePosition(const Input& input) {
    const auto events = input.PointerEvents();
    const auto release =
        std::ranges::find_if(events.rbegin(), events.rend(), [](const auto& event) {
            return event.action == PointerEvent::Action::Up ||
                   event.action == PointerEvent::Action::Cancel;
        });
    return release == events.rend() ? input.PointerPosition() : release->position;
}

void Refresh(RawInputComp& raw, const Input& input) {
    const bool wentUp = input.PointerWentUp();
    const bool releaseThenPress = wentUp && input.PointerWentDown() && input.IsPointerHeld();
    const bool wentDown = std::exchange(raw.isPressHeldOver, releaseThenPress) ||
                          (input.PointerWentDown() && !releaseThenPress);

    raw.isOnUI = RawInputSystem::CheckOnUI();
    raw.mouseScreenPos =
        Vec3(releaseThenPress ? ReleasePosition(input) : input.PointerPosition(), 0.0f);

    raw.isFingerDown = input.IsPointerHeld() && !wentUp;
    raw.isFingerDownThisFrame = wentDown && !wentUp;
    raw.isFingerUpThisFrame = wentUp;
    raw.pressCount += wentDown ? 1 : 0;

    raw.isFingerDownThisFrameNoUI = wentDown && !raw.isOnUI;
    const bool pressedOffUI = raw.isFingerDownNoUI || raw.isFingerDownThisFrameNoUI;
    raw.isFingerDownNoUI = pressedOffUI && !wentUp;
    raw.isFingerUpThisFrameNoUI = pressedOffUI && wentUp;
}

} // namespace

bool RawInputSystem::CheckOnUI() {
    return IsOnUI(Screen::Current().IsMobile() ? 0 : MouseFingerId);
}

bool RawInputSystem::IsOnUI(int fingerId) {
    return VemInput::IsOnUI(fingerId);
}

void RawInputSystem::Awake() {
    const Entity entity = world->NewEntity();
    entity.AddComponent<RawInputComp>();
    entity.SetName("RawInput");
}

void RawInputSystem::Update() {
    for (int i : *rawInputFilter) {
        Refresh(rawInputFilter->Get1(i), Input::Current());
    }
}

} // namespace VemorGame::Systems
