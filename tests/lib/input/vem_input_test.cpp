/*
 * Posts pointer events and checks what the finger queries report, with the mouse on desktop and
 * with touches on mobile. An event shows only after a frame has run, so RunFrames() stands between
 * posting and asking. The fixture's panel covers the middle of the screen, which separates presses
 * on the UI from presses beside it.
 */
#include "lib/input/vem_input.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace VemorLib::VemInput {
namespace {

constexpr Vec2 OnPanel = Screen::DefaultSize / 2.0f;
constexpr Vec2 OffPanel{10, 20};

class VemInputTest : public Testing::EngineTest {
protected:
    VemInputTest() {
        const Ref<Canvas> canvas = scene.CreateObject()->AddComponent<Canvas>();
        const Ref<Object> panel = scene.CreateObject("Panel", canvas->GetTransform());
        panel->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
        panel->AddComponent<Image>();
    }
};

TEST_F(VemInputTest, TheUiSwallowsPressesButNotReleases) {
    for (const int finger : {MouseFingerId, 0}) {
        Screen::Current().SetMobile(finger != MouseFingerId);
        for (const Vec2 position : {OnPanel, OffPanel}) {
            PointerDown(position, finger);
            RunFrames();
            EXPECT_EQ(IsFingerDown(), position == OffPanel);
            EXPECT_EQ(FingerScreenPos(), position);
            RunFrames();
            // Presses and releases last for one frame only.
            EXPECT_FALSE(IsFingerDown() || IsFingerUp());
            PointerUp(position, finger);
            RunFrames();
            EXPECT_TRUE(IsFingerUp());
        }
    }
}

TEST_F(VemInputTest, OnlyTheFirstTouchCountsAndACancelIsNoRelease) {
    Screen::Current().SetMobile(true);
    PointerDown(OffPanel, 0);
    RunFrames();
    PointerDown({1, 1}, 1);
    RunFrames();
    // A second finger is no new press while the first is held, and it does not move the reported
    // position.
    EXPECT_FALSE(IsFingerDown());
    EXPECT_EQ(FingerScreenPos(), OffPanel);

    Input::Current().Post(PointerEvent{PointerEvent::Action::Cancel, OffPanel, 0});
    // In one frame the first touch is cancelled and the second lifted, and neither counts as a
    // release. With no touch left, the position becomes zero a frame later.
    PointerUp({1, 1}, 1);
    RunFrames();
    EXPECT_FALSE(IsFingerUp());
    RunFrames();
    EXPECT_EQ(FingerScreenPos(), Vec2{});
}

TEST_F(VemInputTest, TheWorldPositionNeedsACamera) {
    EXPECT_THROW(FingerWorldPos(), NullReferenceError);
    scene.CreateObject()->AddComponent<Camera>()->GetTransform().SetPosition({1, 2, 3});
    // The result is the camera's own x and y.
    EXPECT_THAT(FingerWorldPos(), Testing::IsNear(Vec2(1, 2)));
}

} // namespace
} // namespace VemorLib::VemInput
