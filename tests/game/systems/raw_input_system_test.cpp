/*
 * Replays a script of pointer events against a running level and compares the raw input component
 * with the expected flags, position and press count after each frame. Two sets of flags are
 * checked, one for the pointer anywhere and one for presses that began off the UI. The rows form
 * one continuous sequence: each starts from the state the row before left, so they cannot be
 * reordered or removed singly.
 */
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
    // A screen position together with whether the input should count as being on the UI there.
    struct Place {
        Vec2 position;
        bool isOnUi = false;
    };
    const Place sea{OnScreen({0, 0})};
    const Place offing{OnScreen({3, 0})};
    const Place button{Find("Restart")->GetComponent<RectTransform>()->ScreenCenter(), true};
    // Where the pointer went from a press, which is judged where it began, in or after its frame.
    const Place movedOff{sea.position, button.isOnUi};
    // The pointer is over the button, yet still counts as off the UI because its press began on
    // the sea.
    const Place movedOn{button.position, sea.isOnUi};
    struct Frame {
        const char* name;
        std::vector<std::pair<char, Place>> events; // 'D' for a press, 'U' a release, 'M' a move
        // Where the component should place the pointer after the frame. This need not be the last
        // event: when a release is followed by a press or a move, the frame shows the place of the
        // release.
        Place shownAt;
        // Flags for the pointer wherever it is; the next field holds those for presses that began
        // off the UI.
        std::string all;
        std::string offUi;
        int presses = 0; // counted in this frame
    };
    // A press that follows a release in one frame waits for the next: "released and pressed within
    // a frame" gives "--U" and no press, and the empty row after it gives "HD-" and one press. A
    // whole tap behind a release is dropped, as in "released, then tapped". A tap on its own reads
    // "--U" in the general flags but "-DU" in those off the UI, and counts as one press.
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
        {"a tap, moved to a button", {{'D', sea}, {'U', sea}, {'M', button}}, sea, "--U", "-DU", 1},
        {"at rest on it", {}, button, "---", "---"},
        {"pressed on the sea", {{'D', sea}}, sea, "HD-", "HD-", 1},
        {"released on a button, moved off", {{'U', button}, {'M', sea}}, button, "--U", "--U"},
        {"pressed once more", {{'D', sea}}, sea, "HD-", "HD-", 1},
        {"released, moved onto a button", {{'U', sea}, {'M', button}}, sea, "--U", "--U"},
        {"pressed on a button, moved off", {{'D', button}, {'M', sea}}, movedOff, "HD-", "---", 1},
        {"held off it", {}, sea, "H--", "---"},
        {"let go of off it", {{'U', sea}}, sea, "--U", "---"},
        {"pressed on the sea, moved on", {{'D', sea}, {'M', button}}, movedOn, "HD-", "HD-", 1},
        {"let go of on the button", {{'U', button}}, button, "--U", "--U"},
        {"a tap from a button to the sea", {{'D', button}, {'U', sea}}, sea, "--U", "---", 1},
        {"pressed there", {{'D', sea}}, sea, "HD-", "HD-", 1},
        {"released, pressed on a button", {{'U', sea}, {'D', button}}, sea, "--U", "--U"},
        {"that press, moved off the button", {{'M', sea}}, movedOff, "HD-", "---", 1},
        {"and let go of", {{'U', sea}}, sea, "--U", "---"},
        {"pressed on the sea again", {{'D', sea}}, sea, "HD-", "HD-", 1},
        {"let go, on a button, off it", {{'U', sea}, {'D', button}, {'M', sea}}, sea, "--U", "--U"},
        {"that press, off the button", {}, movedOff, "HD-", "---", 1},
        {"released, pressed on a button once more", {{'U', sea}, {'D', button}}, sea, "--U", "---"},
        {"that press, let go of on the sea", {{'U', sea}}, sea, "--U", "---", 1},
    };
    auto& inputs = scene.FindFirst<LevelController>()->gameWorld.GetFilter<Filter<RawInputComp>>();
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        for (const auto& [action, place] : frame.events) {
            // The finger must be named in the call below, because default arguments do not carry
            // over to a function pointer.
            const auto post = action == 'D' ? PointerDown : action == 'U' ? PointerUp : PointerMove;
            post(place.position, MouseFingerId);
        }
        // The counter keeps running across frames, so only its growth is compared. Unsigned
        // subtraction gives the right difference even if it wraps.
        const std::uint32_t pressesBefore = inputs.Get1(0).pressCount;
        RunFrames();
        // Fetched again after the frame has run, so the checks read the component as the systems
        // left it.
        const RawInputComp& raw = inputs.Get1(0);
        EXPECT_EQ(Vec2(raw.mouseScreenPos), frame.shownAt.position);
        EXPECT_EQ(raw.isOnUI, frame.shownAt.isOnUi);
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
