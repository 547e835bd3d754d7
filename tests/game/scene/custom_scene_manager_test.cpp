#include "game/scene/custom_scene_manager.h"

#include "engine/assets/scene_loader.h"
#include "engine/math/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "game/harness/game_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

namespace VemorGame {
namespace {

namespace Levels = Game::CustomSceneManager;

class LevelOrderTest : public GameTest {
protected:
    /// Empty scenes, each named after its place in the list.
    void MakeList(int length) {
        std::vector<std::string> paths;
        for (int i = 0; i < length; ++i) {
            paths.push_back(fmt::format("{}.json", i));
            tempAssets.Write(paths.back(), R"({"objects": []})");
        }
        WriteLevelList(paths);
    }

    int LoadedEntry() {
        FinishLoading();
        return std::stoi(SceneLoader::Current().ScenePath());
    }

    int EntryOf(int levelNo) {
        Levels::LoadLevelScene(levelNo);
        return LoadedEntry();
    }
};

TEST_F(LevelOrderTest, PastTheEndAllButTheFirstTenRepeatInOneShuffledOrder) {
    MakeList(20);
    EXPECT_EQ(EntryOf(19), 19);

    std::vector<int> round;
    for (int i = 0; i < 10; ++i) {
        Levels::LoadNextLevel();
        round.push_back(LoadedEntry());
    }
    // The order that seed 20 gives on every platform.
    EXPECT_THAT(round, testing::ElementsAre(16, 18, 11, 19, 12, 13, 10, 14, 15, 17));

    Levels::RestartLevel();
    EXPECT_EQ(LoadedEntry(), round[9]);
    Levels::randomLevels.clear(); // as in the next run of the game
    EXPECT_EQ(EntryOf(21), round[1]);
}

TEST_F(LevelOrderTest, AShortListCyclesAndNoStoredNumberBreaksTheGame) {
    MakeList(10);
    EXPECT_EQ(EntryOf(23), 3);
    EXPECT_EQ(EntryOf(-7), 0);
    EXPECT_EQ(Levels::currentLevel, 0);

    constexpr int Largest = std::numeric_limits<int>::max();
    EXPECT_EQ(EntryOf(Largest), Largest % 10);
    Levels::LevelComplete();
    Levels::LoadNextLevel();
    EXPECT_EQ(Levels::currentLevel, Largest);
    EXPECT_EQ(Levels::LastUnlockedLevel(), Largest);
}

TEST_F(LevelOrderTest, AShortListTooSeedsTheDrawsAtTheFirstLoadPastItsEnd) {
    MakeList(10);
    constexpr int Draws = 1 << 30;
    Random::Seed(20);
    const int seeded[] = {Random::Range(0, Draws), Random::Range(0, Draws)};

    EntryOf(10);
    EXPECT_EQ(Random::Range(0, Draws), seeded[0]);
    EntryOf(11); // and not again
    EXPECT_EQ(Random::Range(0, Draws), seeded[1]);
}

TEST_F(LevelOrderTest, ProgressOnlyGrowsAndTheNextBootResumesThere) {
    MakeList(10);
    for (int level : {6, 3}) {
        EntryOf(level);
        Levels::LevelComplete();
    }
    Boot();
    EXPECT_EQ(LoadedEntry(), 7);
}

TEST_F(LevelOrderTest, TheLoadingPopupCoversTheLoadAndBlocksThePointer) {
    MakeList(1);
    Levels::LoadLevelScene(0);
    PointerMove({10, 10});
    ASSERT_TRUE(RunUntil([] { return SceneLoader::Current().ScenePath() == "0.json"; }));
    EXPECT_EQ(scene.FindFirst<Canvas>()->sortingOrder, 10);
    EXPECT_TRUE(UiEvents::Current().IsPointerOver());

    RunFrames();
    EXPECT_THAT(scene.Roots(), testing::IsEmpty());
}

} // namespace
} // namespace VemorGame
