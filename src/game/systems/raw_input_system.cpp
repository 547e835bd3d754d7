#include "game/systems/raw_input_system.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "lib/input/vem_input.h"

namespace VemorGame::Systems {
namespace {

void Refresh(RawInputComp& raw, const Input& input) {
    const bool wentUp = input.PointerWentUp();
    raw.isOnUI = RawInputSystem::CheckOnUI();
    raw.mouseScreenPos = Vec3(input.PointerPosition(), 0.0f);

    raw.isFingerDown = input.IsPointerHeld() && !wentUp;
    raw.isFingerDownThisFrame = input.PointerWentDown() && !wentUp;
    raw.isFingerUpThisFrame = wentUp;
    raw.pressCount += input.PointerWentDown() ? 1 : 0;

    raw.isFingerDownThisFrameNoUI = input.PointerWentDown() && !raw.isOnUI;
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
