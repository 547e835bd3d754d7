/*
 * Makes one entity for each JoystickMono found at the start and turns the raw pointer into that
 * joystick's state. UpdateKnob clears the one-frame flags and then handles press, release and drag
 * in that order. The steps are linked by inputStarted: Press sets it, Release clears it, and Drag
 * runs only while it is set.
 */
#include "templates/input/joystick_input_system.h"

#include "engine/scene/scene.h"

#include <algorithm>

namespace VemorGame::Systems {
namespace {

using enum JoystickMono::JoystickType;

/// A static base always shows.
void ShowBase(const JoystickInputComp& joystick, bool shown) {
    if (joystick.joystickType != Static) {
        joystick.joystickMono->knobContainer->Owner().SetActive(shown);
    }
}

} // namespace

void JoystickInputSystem::Awake() {
    joystickMonos = Scene::Current().FindAll<JoystickMono>();
    for (Ref<JoystickMono> mono : joystickMonos) {
        const Entity entity = world->NewEntity();
        entity.SetName("Joystick Input");
        JoystickInputComp& joystick = entity.AddComponent<JoystickInputComp>();
        joystick = {.joystickMono = mono, .joystickType = mono->joystickType};
        // Joysticks that are not static stay hidden until Press places them.
        ShowBase(joystick, false);
    }
}

void JoystickInputSystem::Update() {
    for (int i : *rawInputFilter) {
        for (int j : *joystickInputFilter) {
            UpdateKnob(joystickInputFilter->Get1(j), rawInputFilter->Get1(i));
        }
    }
}

void JoystickInputSystem::UpdateKnob(JoystickInputComp& joystick, const RawInputComp& raw) {
    joystick.inputStartedThisFrame = false;
    joystick.inputEndedThisFrame = false;
    if (raw.isFingerDownThisFrame) {
        Press(joystick, raw);
    }
    // Comes after the press, so a press and release in the same frame raise both one-frame flags,
    // leave the joystick idle and skip the drag.
    if (raw.isFingerUpThisFrame) {
        Release(joystick);
    }
    if (joystick.inputStarted) {
        Drag(joystick, raw);
    }
}

Vec2 JoystickInputSystem::ScreenToLocalInRectangle(const RectTransform& rectangle,
                                                   const Vec3& screenPos) {
    return rectangle.ScreenToLocal(Vec2(screenPos));
}

void JoystickInputSystem::Press(JoystickInputComp& joystick, const RawInputComp& raw) {
    const JoystickMono& parts = *joystick.joystickMono;
    RectTransform& base = *parts.knobContainer;
    const bool isStatic = joystick.joystickType == Static;
    // A static joystick goes by its own rectangle and ignores isOnUI; the other types take a press
    // anywhere off the UI.
    const bool takesPress =
        isStatic ? base.ContainsScreenPoint(Vec2(raw.mouseScreenPos)) : !raw.isOnUI;
    if (!takesPress) {
        return;
    }
    joystick.inputStarted = true;
    joystick.inputStartedThisFrame = true;
    if (!isStatic) {
        // The point is worked out in the space of knobContainerContainer but set as a local
        // position, which requires that object to be the base's parent.
        base.SetLocalPosition(
            ScreenToLocalInRectangle(*parts.knobContainerContainer, raw.mouseScreenPos));
        ShowBase(joystick, true);
    }
}

void JoystickInputSystem::Release(JoystickInputComp& joystick) {
    joystick.inputEndedThisFrame = true;
    joystick.inputStarted = false;
    joystick.inputAngle = 0.0f;
    joystick.inputDirection = {};
    joystick.joystickMono->knob->SetAnchoredPosition({});
    ShowBase(joystick, false);
}

void JoystickInputSystem::Drag(JoystickInputComp& joystick, const RawInputComp& raw) {
    const JoystickMono& parts = *joystick.joystickMono;
    RectTransform& base = *parts.knobContainer;
    // Half the base's width, which must not be zero because the direction is divided by it below.
    // With a width of 200 and the pointer at (150, 0), the radius is 100, the knob stops at (100,
    // 0), the direction is (1, 0) and the angle is 90.
    const float radius = base.SizeDelta().x * 0.5f;
    const Vec2 pointer = ScreenToLocalInRectangle(base, raw.mouseScreenPos);
    const Vec2 heading = Normalized(pointer);
    const float reach = glm::length(pointer);
    if (joystick.joystickType == DynamicAndFloating && reach > radius) {
        // Moves the base after the pointer by the part beyond the rim, 50 in that example. The
        // earlier reach can still be used below, as the knob belongs at the rim in either case.
        base.SetLocalPosition(base.LocalPosition() + heading * (reach - radius));
    }

    const Vec2 knob = heading * std::min(radius, reach);
    parts.knob->SetAnchoredPosition(knob);
    joystick.inputDirection = knob / radius;
    // The sign is turned because inputAngle counts clockwise: a knob to the left gives -90.
    joystick.inputAngle = -SignedAngle(Vec2(Axis::Up), joystick.inputDirection);
}

} // namespace VemorGame::Systems
