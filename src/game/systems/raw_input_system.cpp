#include "game/systems/raw_input_system.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "lib/input/vem_input.h"

namespace VemorGame::Systems {
namespace {

/// What the pointer did in this frame, told by its events in order. The first release of the
/// frame ends what is shown of it: a tap after that goes unseen, and a press still held at the end
/// is shown in the next frame, so that the release is seen where it happened. A press counts as on
/// the UI by where it began, judged in the frame it went down.
struct PointerStory {
    bool wentDown = false;
    bool wentUp = false;
    bool holdsOver = false;     // a press after the release
    bool pressedOnUI = false;   // of the press that went down
    bool holdsOverOnUI = false; // of the press held over
    Vec2 position{};            // where it was let go of, or else where it is
};

PointerStory Tell(const Input& input, const RawInputComp& raw) {
    PointerStory story{.wentDown = raw.isPressHeldOver,
                       .pressedOnUI = raw.isPressHeldOverOnUI,
                       .position = input.PointerPosition()};
    bool held = input.WasPointerHeld();
    for (const PointerEvent& event : input.PointerEvents()) {
        const bool isDown = event.action == PointerEvent::Action::Down;
        if (event.action == PointerEvent::Action::Move || isDown == held) {
            continue; // as the engine, which takes a press of a held pointer for none
        }
        held = isDown;
        if (story.wentUp) {
            story.holdsOver = isDown;
            story.holdsOverOnUI = isDown && VemInput::IsUIAt(event.position);
        } else if (isDown) {
            story.wentDown = true;
            story.pressedOnUI = VemInput::IsUIAt(event.position);
        } else {
            story.wentUp = true;
            story.position = event.position;
        }
    }
    return story;
}

/// Judged where the story shows the pointer, which a release leaves behind when the pointer moves
/// on within the frame, and a press where it began, however the pointer has moved since.
bool IsShownOnUI(const PointerStory& story) {
    if (story.wentUp) {
        return VemInput::IsUIAt(story.position);
    }
    return story.wentDown ? story.pressedOnUI : RawInputSystem::CheckOnUI();
}

void Refresh(RawInputComp& raw, const Input& input) {
    const PointerStory story = Tell(input, raw);
    raw.isPressHeldOver = story.holdsOver;
    raw.isPressHeldOverOnUI = story.holdsOverOnUI;

    raw.isOnUI = IsShownOnUI(story);
    raw.mouseScreenPos = Vec3(story.position, 0.0f);

    raw.isFingerDown = input.IsPointerHeld() && !story.wentUp;
    raw.isFingerDownThisFrame = story.wentDown && !story.wentUp;
    raw.isFingerUpThisFrame = story.wentUp;
    raw.pressCount += story.wentDown ? 1 : 0;

    raw.isFingerDownThisFrameNoUI = story.wentDown && !story.pressedOnUI;
    const bool pressedOffUI = raw.isFingerDownNoUI || raw.isFingerDownThisFrameNoUI;
    raw.isFingerDownNoUI = pressedOffUI && !story.wentUp;
    raw.isFingerUpThisFrameNoUI = pressedOffUI && story.wentUp;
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
