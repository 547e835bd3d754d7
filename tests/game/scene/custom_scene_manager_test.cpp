/*
 * Checks which scene file a level number leads to, how progress is kept, and how a load runs from
 * the request to the new scene. The level tests write a list of empty scenes whose file names are
 * their places in the list, ask for a level, let the load finish and read the place back from the
 * current scene's path. The manager's state outlives a scene load, so the order of calls within a
 * test matters. The second half breaks one resource at a time and expects the game to stay in its
 * boot scene.
 */
#include "game/scene/custom_scene_manager.h"

#include "engine/assets/scene_loader.h"
#include "engine/math/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "game/harness/game_test.h"
#include "game/scene/scene_loader_mono.h"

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

    // The load has to be finished first, or the path would still be that of the scene before. stoi
    // stops at the dot, so "16.json" gives 16; a path that starts with no number makes it throw.
    int LoadedEntry() {
        FinishLoading();
        return std::stoi(SceneLoader::Current().ScenePath());
    }

    int EntryOf(int levelNo) {
        Levels::LoadLevelScene(levelNo);
        return LoadedEntry();
    }
};

// With 20 entries, levels 0 to 19 are played in list order. Levels 20 to 29 then go through
// entries 10 to 19, each once, in the shuffled order, so level 21 is the second of the round.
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
    // With the stored order gone it has to be drawn again, and must come out the same, or a player
    // who comes back would get another scene for the same level number.
    Levels::randomLevels.clear(); // as in the next run of the game
    EXPECT_EQ(EntryOf(21), round[1]);
}

// With ten entries or fewer nothing is left to shuffle, so the level number wraps round the list:
// 23 % 10 = 3. A negative number becomes level 0, and currentLevel is corrected with it.
TEST_F(LevelOrderTest, AShortListCyclesAndNoStoredNumberBreaksTheGame) {
    MakeList(10);
    EXPECT_EQ(EntryOf(23), 3);
    EXPECT_EQ(EntryOf(-7), 0);
    EXPECT_EQ(Levels::currentLevel, 0);

    constexpr int Largest = std::numeric_limits<int>::max();
    EXPECT_EQ(EntryOf(Largest), Largest % 10);
    // One more than the largest int would overflow, so both completing the level and going on to
    // the next must stay at the largest.
    Levels::LevelComplete();
    Levels::LoadNextLevel();
    EXPECT_EQ(Levels::currentLevel, Largest);
    EXPECT_EQ(Levels::LastUnlockedLevel(), Largest);
}

// The seed is the same 20 as for the longer list, though this one has 10 entries. The two expected
// values are drawn up front from that seed, so the test can tell where the generator stands after
// a load.
TEST_F(LevelOrderTest, AShortListTooSeedsTheDrawsAtTheFirstLoadPastItsEnd) {
    MakeList(10);
    constexpr int Draws = 1 << 30;
    Random::Seed(20);
    const int seeded[] = {Random::Range(0, Draws), Random::Range(0, Draws)};

    // Level 10 is the first past the end: it seeds but draws nothing, so the next draw is the
    // first of the seed. Had level 11 seeded again, the draw after it would be seeded[0] once
    // more.
    EntryOf(10);
    EXPECT_EQ(Random::Range(0, Draws), seeded[0]);
    EntryOf(11); // and not again
    EXPECT_EQ(Random::Range(0, Draws), seeded[1]);
}

TEST_F(LevelOrderTest, ProgressOnlyGrowsAndTheNextBootResumesThere) {
    MakeList(10);
    // Completing level 6 unlocks 7. Completing 3 afterwards would unlock only 4, which must not
    // replace the 7.
    for (int level : {6, 3}) {
        EntryOf(level);
        Levels::LevelComplete();
    }
    Boot();
    EXPECT_EQ(LoadedEntry(), 7);
}

// The popup has to outlive the change of scene: it is still on top and still catches the pointer
// at the moment when the new path is already current.
TEST_F(LevelOrderTest, TheLoadingPopupCoversTheLoadAndBlocksThePointer) {
    MakeList(1);
    Levels::LoadLevelScene(0);
    PointerMove({10, 10});
    ASSERT_TRUE(RunUntil([] { return SceneLoader::Current().ScenePath() == "0.json"; }));
    EXPECT_EQ(scene.FindFirst<Canvas>()->sortingOrder, 10);
    EXPECT_TRUE(UiEvents::Current().IsPointerOver());

    // The loaded scene is empty, so an object left among the roots could only be a remnant of the
    // popup.
    RunFrames();
    EXPECT_THAT(scene.Roots(), testing::IsEmpty());
}

// The second request is dropped, not queued: no second loader appears and the first scene is the
// one that arrives. A caller who wants the other scene must ask again after the load.
TEST_F(LevelOrderTest, ALoadAskedForWhileAnotherIsOnItsWayIsPassedOver) {
    MakeList(2);
    Levels::LoadScene("0.json");
    RunFrames(); // the loading popup is up
    Levels::LoadScene("1.json");
    EXPECT_EQ(scene.FindAll<Levels::SceneLoaderMono>().size(), 1u);
    EXPECT_EQ(LoadedEntry(), 0);

    Levels::LoadScene("1.json"); // once that one has gone
    EXPECT_EQ(LoadedEntry(), 1);
}

/// A change to a shipped resource, or a resource of its own when `from` is empty, and the start
/// of the one error of the game's start.
struct ResourceSlip {
    std::string_view name, file, from, to, error;
};

class ResourceSlipTest : public GameTest, public testing::WithParamInterface<ResourceSlip> {};

TEST_P(ResourceSlipTest, IsRefusedAsTheGameStartsAndGoesOnToNoLevel) {
    const ResourceSlip& slip = GetParam();
    std::string text = slip.from.empty() ? std::string() : tempAssets.Read(slip.file);
    // If the shipped file no longer holds the text to replace, find returns npos and replace
    // throws, so a case can't pass on an unchanged resource.
    text.replace(text.find(slip.from), slip.from.size(), slip.to);
    tempAssets.Write(slip.file, text);

    refusalExpected = true;
    Boot();
    // One error and no more is allowed, and only its start is compared, so the message may go on
    // after the quoted part.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith(slip.error)));
    EXPECT_EQ(SceneLoader::Current().ScenePath(), "scenes/boot.json");
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    OfShippedResources, ResourceSlipTest,
    testing::Values(
        ResourceSlip{
            "CoverThatPreloads", "resources/LoadingPopup.json",
            R"("template": "templates/ui/cover.json")",
            R"("template": "templates/ui/cover.json", "components": [{"type": "Preload"}])",
            "resources/LoadingPopup.json: children[0].components[0]: this Preload loads "
            "another scene as it starts: only the objects of a scene's own file may hold "
            "one, never a template or a resource"},
        ResourceSlip{"PopupThatIsALevel", "resources/LoadingPopup.json",
                     R"("template": "templates/ui/canvas.json",)",
                     R"("template": "templates/level.json",)",
                     "resources/LoadingPopup.json: it holds a LevelController on \"Level\", which "
                     "remakes the scene: a resource may hold none, as play places it in the scenes "
                     "that it makes"},
        ResourceSlip{"CanvasSwitchedOff", "resources/LoadingPopup.json",
                     R"("template": "templates/ui/canvas.json",)",
                     R"("template": "templates/ui/canvas.json", "components": [
                          {"type": "Canvas", "enabled": false}],)",
                     "resources/LoadingPopup.json: the root holds no Canvas that is switched on, "
                     "which raises it above all else: the one on \"canvas\" has \"enabled\": "
                     "false"},
        ResourceSlip{"WithoutCanvas", "resources/LoadingPopup.json",
                     R"("template": "templates/ui/canvas.json",)", "",
                     "resources/LoadingPopup.json: the root holds no Canvas, which raises it above "
                     "all else"},
        ResourceSlip{"ListWithoutLevels", "resources/DefLevelList.json", "", R"({"levels": []})",
                     "resources/DefLevelList.json: levels: must hold at least one entry, as play "
                     "needs one"},
        ResourceSlip{"ListOfAMissingScene", "resources/DefLevelList.json",
                     R"("scenes/levels/02.json")", R"("scenes/levels/two.json")",
                     "resources/DefLevelList.json: levels[1].scenePath: there is no scene file "
                     "\"scenes/levels/two.json\""},
        ResourceSlip{
            "ListOfAPathOutside", "resources/DefLevelList.json", R"("scenes/levels/02.json")",
            R"("../02.json")",
            "resources/DefLevelList.json: levels[1].scenePath: \"../02.json\" is not a path "
            "inside the assets folder"},
        ResourceSlip{"OtherThatPlacesALevel", "resources/Extra.json", "",
                     R"({"children": [{"template": "templates/level.json"}]})",
                     "resources/Extra.json: it holds a LevelController on \"Level\", which remakes "
                     "the scene"}),
    [](const testing::TestParamInfo<ResourceSlip>& info) { return std::string(info.param.name); });

} // namespace
} // namespace VemorGame
