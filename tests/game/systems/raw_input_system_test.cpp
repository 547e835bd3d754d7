#include "ecs/filter.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/components/raw_input_comp.h"
#include "game/harness/game_test.h"
#include "game/level/level_controller.h"

namespace VemorGame {
namespace {

using enum Side;
using RawInputTest = GameTest;

/// Held, went down and went up, as "HDU" with a dash for each that is false.
std::string Flags(bool held, bool wentDown, bool wentUp) {
    return {held ? 'H' : '-', wentDown ? 'D' : '-', wentUp ? 'U' : '-'};
}

TEST_F(RawInputTest, APressCountsAsOffTheUiByWhereItStarted) {
    Start({{{Player, {0, -8}}, {Enemy, {0, 8}}}});
    const Vec2 sea = OnScreen({0, 0});
    const Vec2 button = Find("Restart")->GetComponent<RectTransform>()->ScreenCenter();
    struct Frame {
        const char* name;
        std::optional<Vec2> down;
        std::optional<Vec2> up;
        std::string all;
        std::string offUi;
        bool isReleaseFirst = false;
    };
    const Frame frames[] = {
        {"a press on the sea", sea, {}, "HD-", "HD-"},
        {"held", {}, {}, "H--", "H--"},
        {"released on a button", {}, button, "--U", "--U"},
        {"a press on a button", button, {}, "HD-", "---"},
        {"released on the sea", {}, sea, "--U", "---"},
        {"a tap within a frame", sea, sea, "--U", "-DU"},
        {"pressed again", sea, {}, "HD-", "HD-"},
        {"released and pressed within a frame", button, sea, "--U", "--U", true},
        {"the press, a frame later", {}, {}, "HD-", "---"},
        {"released", {}, sea, "--U", "---"},
        {"at rest", {}, {}, "---", "---"},
    };
    auto& inputs = scene.FindFirst<LevelController>()->gameWorld.GetFilter<Filter<RawInputComp>>();
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        if (frame.up && frame.isReleaseFirst) {
            PointerUp(*frame.up);
        }
        if (frame.down) {
            PointerDown(*frame.down);
        }
        if (frame.up && !frame.isReleaseFirst) {
            PointerUp(*frame.up);
        }
        RunFrames();
        const RawInputComp& raw = inputs.Get1(0);
        EXPECT_EQ(Vec2(raw.mouseScreenPos),
                  frame.up ? *frame.up : Input::Current().PointerPosition());
        EXPECT_EQ(Flags(raw.isFingerDown, raw.isFingerDownThisFrame, raw.isFingerUpThisFrame),
                  frame.all);
        EXPECT_EQ(
            Flags(raw.isFingerDownNoUI, raw.isFingerDownThisFrameNoUI, raw.isFingerUpThisFrameNoUI),
            frame.offUi);
    }
}

} // namespace
} // namespace VemorGame
