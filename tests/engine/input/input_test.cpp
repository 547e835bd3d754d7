/*
 * Posts pointer, touch and key events and checks what Input reports in the frames after them.
 * Events take effect when a frame begins, so each step posts first, runs a frame and then looks;
 * the two helpers of the fixture do the last two together.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

class InputTest : public Testing::EngineTest {
protected:
    /// Runs a frame and spells out what it saw of the pointer.
    std::string NextPointerState() {
        RunFrames();
        // Every word brings its own trailing space, which the expected texts must include; no
        // state at all gives an empty text.
        return std::string(input.PointerWentDown() ? "down " : "") +
               (input.IsPointerHeld() ? "held " : "") + (input.PointerWentUp() ? "up " : "");
    }

    std::vector<TouchPhase> NextPhases() {
        RunFrames();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : input.Touches()) {
            phases.push_back(touch.phase);
        }
        return phases;
    }

    Input& input = Input::Current();
};

TEST_F(InputTest, PressesAndReleasesShowForOneFrame) {
    PointerDown({10, 20});
    EXPECT_FALSE(input.IsPointerHeld()) << "not before the frame begins";
    EXPECT_EQ(NextPointerState(), "down held ");
    PointerMove({30, 40});
    EXPECT_EQ(NextPointerState(), "held ");
    EXPECT_EQ(input.PointerPosition(), Vec2(30, 40));
    PointerUp({30, 40});
    EXPECT_EQ(NextPointerState(), "up ");

    PointerUp({30, 40});
    EXPECT_EQ(NextPointerState(), "") << "a release without a press";
    PointerDown({});
    PointerUp({});
    // Both fall into one frame: the press and the release are each reported, but the pointer no
    // longer counts as held.
    EXPECT_EQ(NextPointerState(), "down up ");
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
    PointerDown({1, 1}, 0);
    EXPECT_EQ(NextPointerState(), "down held ");
    PointerDown({2, 2}, 1);
    PointerUp({2, 2}, 1);
    EXPECT_EQ(NextPointerState(), "held ");
    EXPECT_EQ(input.PointerPosition(), Vec2(1, 1));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    using enum TouchPhase;
    PointerDown({});
    EXPECT_TRUE(NextPhases().empty()) << "the mouse is no touch";

    PointerDown({1, 1}, 0);
    PointerMove({2, 2}, 0);
    // A finger that lands and moves within one frame is reported as Began, not Moved.
    EXPECT_EQ(NextPhases(), std::vector{Began});
    PointerDown({5, 5}, 1);
    EXPECT_EQ(NextPhases(), (std::vector{Stationary, Began}));
    PointerMove({3, 3}, 0);
    PointerUp({5, 5}, 1);
    // The lifted finger stays in the list for this frame as Ended and is gone in the next, where
    // the cancel leaves a single entry.
    EXPECT_EQ(NextPhases(), (std::vector{Moved, Ended}));
    EXPECT_EQ(input.Touches()[0].position, Vec2(3, 3));
    input.Post(PointerEvent{PointerEvent::Action::Cancel, {3, 3}, 0});
    EXPECT_EQ(NextPhases(), std::vector{Canceled});
    EXPECT_TRUE(NextPhases().empty());
}

TEST_F(InputTest, AKeyGoesDownOnceHoweverOftenItRepeats) {
    KeyDown(Key::Digit1);
    RunFrames();
    EXPECT_TRUE(input.KeyWentDown(Key::Digit1));
    EXPECT_FALSE(input.IsKeyHeld(Key::Digit2));

    // No KeyUp came in between, so this is a repeat: the key stays held without going down again.
    KeyDown(Key::Digit1);
    RunFrames();
    EXPECT_FALSE(input.KeyWentDown(Key::Digit1));
    EXPECT_TRUE(input.IsKeyHeld(Key::Digit1));

    KeyUp(Key::Digit1);
    RunFrames();
    EXPECT_FALSE(input.IsKeyHeld(Key::Digit1));
}

} // namespace
} // namespace Engine
