#include "engine/assets/scene_loader.h"
#include "engine/render/draw_queue.h"
#include "game/components/bridge_comps.h"
#include "game/components/human_comp.h"
#include "game/components/path_follower_comp.h"
#include "game/harness/game_test.h"
#include "support/allocation_count.h"

// What the game costs, as far as that is a count. The benchmarks measure the times.
namespace VemorGame {
namespace {

using enum Side;

// All of these are full, so that nobody is born.
constexpr TowerPlan Home{Player, {0, -12}, 6};
constexpr TowerPlan Rival{Enemy, {0, 12}, 6};
constexpr TowerPlan CrowdedHome{Player, Home.place, 920, 5, 10};

class FootprintTest : public GameTest {
protected:
    int AllocationsIn(int frames) {
        const int before = Testing::AllocationCount();
        RunFrames(frames);
        return Testing::AllocationCount() - before;
    }

    /// Until the crowd's animations are baked.
    void StartAndSettle(const LevelPlan& plan) {
        Start(plan);
        RunSeconds(1);
    }
};

TEST_F(FootprintTest, AFrameInWhichNothingIsMadeAllocatesNothing) {
    StartAndSettle({{Home, Rival}, {{6, 0}}});
    EXPECT_EQ(AllocationsIn(60), 0) << "idle";

    PressAt(Home.place);
    DragTo({0, 0});
    EXPECT_EQ(AllocationsIn(60), 0) << "holding a drag still";

    DragTo(Rival.place);
    Release();
    RunFrames(20); // the tower's tween ends
    EXPECT_EQ(AllocationsIn(10), 0) << "a bridge growing";
    ASSERT_EQ(CountOf<BridgeGeneratorComp>(), 1);

    // The emptied tower breeds twice a second, so the frames between two births are looked at.
    ASSERT_TRUE(RunUntil([&] { return CountOf<PathFollowerComp>() == Home.humans; }));
    const int humans = CountOf<HumanComp>();
    ASSERT_TRUE(RunUntil([&] { return CountOf<HumanComp>() > humans; }));
    RunFrames(20);
    EXPECT_EQ(AllocationsIn(8), 0) << "humans walking";
    ASSERT_EQ(CountOf<PathFollowerComp>(), Home.humans);

    RunSeconds(8); // the towers fill again
    ClickOn("Settings");
    RunFrames();
    ASSERT_TRUE(Find("Close"));
    EXPECT_EQ(AllocationsIn(60), 0) << "a popup opening, and open";
}

TEST_F(FootprintTest, AHumanAddsNoDrawCallAndAtMostThreeKilobytes) {
    StartAndSettle({{Home, Rival}});
    const std::size_t drawCalls = DrawQueue::Current().Batches().size();
    const std::int64_t bytes = Testing::HeapBytes();

    StartAndSettle({{CrowdedHome, Rival}});
    ASSERT_EQ(CountOf<HumanComp>(), CrowdedHome.humans + Rival.humans);
    EXPECT_EQ(DrawQueue::Current().Batches().size(), drawCalls);

    // A human is at its largest with the tweens that send it over a bridge.
    DrawBridge(0, 1);
    ASSERT_TRUE(RunUntil([&] { return CountOf<BridgeActiveComp>() == 1; }));
    EXPECT_LE((Testing::HeapBytes() - bytes) / (CrowdedHome.humans - Home.humans), 3 * 1024);
}

TEST_F(FootprintTest, ALevelLeavesNoMemoryBehind) {
    constexpr int Loads = 30;
    constexpr int HeapNoise = 32 * 1024; // the allocator's caches count as used
    const auto playAndRestart = [&](int times) {
        for (int i = 0; i < times; ++i) {
            DrawBridge(0, 1);
            RunSeconds(2.5f); // into the fighting
            ClickOn("Restart");
            FinishLoading();
        }
    };
    Start({{{Player, {0, -4}, 6}, {Enemy, {0, 4}, 36, 3}}, {{0, 0}}});
    playAndRestart(5);
    const std::int64_t bytes = Testing::HeapBytes();
    playAndRestart(Loads);
    EXPECT_LT(Testing::HeapBytes() - bytes, HeapNoise);
}

} // namespace
} // namespace VemorGame
