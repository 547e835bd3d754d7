/*
 * Measures how far the pointer moves in each frame of a press that began off the UI, and writes it
 * in inches to the component made in Awake. The last pointer position is held in the system
 * between frames.
 */
#include "templates/input/slide_input_system.h"

#include "templates/input/screen_dpi.h"

namespace VemorGame::Systems {

void SlideInputSystem::Awake() {
    const Entity entity = world->NewEntity();
    entity.AddComponent<SlideInputComp>();
    entity.SetName("SlideInput");
    dpi = ScreenDpi();
}

void SlideInputSystem::Update() {
    for (int i : *rawInputFilter) {
        for (int j : *slideInputFilter) {
            Refresh(slideInputFilter->Get1(j), rawInputFilter->Get1(i));
        }
    }
}

void SlideInputSystem::Refresh(SlideInputComp& slide, const RawInputComp& raw) {
    const Vec2 pointer(raw.mouseScreenPos);
    slide.isInputStartedThisFrame = raw.isFingerDownThisFrame && !raw.isOnUI;
    if (slide.isInputStartedThisFrame) {
        slide.isInputStarted = true;
        // Starting from the current pointer makes the first delta zero instead of a jump from the
        // previous press.
        inputOldPos = pointer;
    }
    if (slide.isInputStarted) {
        // At 128 dpi, 64 pixels give 0.5.
        slide.deltaMovement = (pointer - inputOldPos) / dpi;
        inputOldPos = pointer;
    }
    // Tested after the delta, so the movement of the release frame is still recorded. A release
    // whose press began on the UI does not raise the flag.
    slide.isInputEndedThisFrame = slide.isInputStarted && raw.isFingerUpThisFrame;
    if (slide.isInputEndedThisFrame) {
        slide.isInputStarted = false;
    }
}

} // namespace VemorGame::Systems
