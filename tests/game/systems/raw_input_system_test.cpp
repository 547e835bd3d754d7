#include "ecs/filter.h"
#include "engine/ui/rect_transform.h"
#include "game/components/raw_input_comp.h"
#include "game/harness/game_test.h"
#include "game/level/level_controller.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
    const Vec2 offing = OnScreen({3, 0});
    const Vec2 button = Find("Restart")->GetComponent<RectTransform>()->ScreenCenter();
    struct Frame {
        const char* name;
        std::vector<std::pair<char, Vec2>> events; // 'D' for a press, 'U' for a release
        Vec2 shownAt;
        std::string all;
        std::string offUi;
        int presses = 0; // counted in this frame
    };
    const Frame frames[] = {
        {"a press on the sea", {{'D', sea}}, sea, "HD-", "HD-", 1},
        {"held", {}, sea, "H--", "H--"},
        {"released on a button", {{'U', button}}, button, "--U", "--U"},
        {"a press on a button", {{'D', button}}, button, "HD-", "---", 1},
        {"released on the sea", {{'U', sea}}, sea, "--U", "---"},
        {"a tap within a frame", {{'D', sea}, {'U', sea}}, sea, "--U", "-DU", 1},
        {"pressed again", {{'D', sea}}, sea, "HD-", "HD-", 1},
        {"released and pressed within a frame", {{'U', sea}, {'D', button}}, sea, "--U", "--U"},
        {"the press, a frame later", {}, button, "HD-", "---", 1},
        {"released, then tapped", {{'U', sea}, {'D', offing}, {'U', offing}}, sea, "--U", "---"},
        {"a tap, then a press", {{'D', sea}, {'U', sea}, {'D', offing}}, sea, "--U", "-DU", 1},
        {"that press, a frame later", {}, offing, "HD-", "HD-", 1},
        {"released", {{'U', sea}}, sea, "--U", "--U"},
        {"at rest", {}, sea, "---", "---"},
    };
    auto& inputs = scene.FindFirst<LevelController>()->gameWorld.GetFilter<Filter<RawInputComp>>();
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        for (const auto& [action, place] : frame.events) {
            action == 'D' ? PointerDown(place) : PointerUp(place);
        }
        const std::uint32_t pressesBefore = inputs.Get1(0).pressCount;
        RunFrames();
        const RawInputComp& raw = inputs.Get1(0);
        EXPECT_EQ(Vec2(raw.mouseScreenPos), frame.shownAt);
        EXPECT_EQ(static_cast<int>(raw.pressCount - pressesBefore), frame.presses);
        EXPECT_EQ(Flags(raw.isFingerDown, raw.isFingerDownThisFrame, raw.isFingerUpThisFrame),
                  frame.all);
        EXPECT_EQ(
            Flags(raw.isFingerDownNoUI, raw.isFingerDownThisFrameNoUI, raw.isFingerUpThisFrameNoUI),
            frame.offUi);
    }
}

} // namespace
} // namespace VemorGame
