/*
 * Checks that the level list and the folder of level files agree, and that a level added to the
 * list gets the same tests as a shipped one. The first tests compare the list with the files in
 * both directions and with the numbers in their names. The last fixture extends the list of its
 * own copy by four levels and runs this test program again as a child process on that copy. It has
 * to be a new process because GoogleTest makes the parameters when it registers the tests, before
 * any fixture exists. The child's exit code and printed output are then what is checked.
 */
#include "game/harness/game_test.h"
#include "game/levels/listed_level.h"
#include "game/scene/custom_scene_manager.h"
#include "game/scene/level_list_scriptable.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <set>
#include <sstream>

namespace VemorGame {
namespace {

using testing::HasSubstr;

constexpr std::string_view LevelFolder = "scenes/levels";

/// The place in the list, from 1, that a file's name gives, as 33 for "33.json"; 0 for a name
/// that is not a number.
int PlaceNamed(const std::filesystem::path& file) {
    // Parsing must use up the whole stem: "33" gives 33, while "33b" stops before its end and
    // gives 0, as does "trial", where no digit is read.
    const std::string stem = file.stem().string();
    int place = 0;
    const auto [end, failure] = std::from_chars(stem.data(), stem.data() + stem.size(), place);
    return failure == std::errc() && end == stem.data() + stem.size() ? place : 0;
}

class LevelListTest : public GameTest {
protected:
    LevelListTest() : GameTest(LevelAssetFolder()) {}
};

TEST_F(LevelListTest, NamesEveryLevelFile) {
    const auto list = Game::CustomSceneManager::LoadLevelList();
    ASSERT_FALSE(list.levels.empty());
    for (const auto& entry : std::filesystem::directory_iterator(tempAssets.Path() / LevelFolder)) {
        // The entry's own path leads into the temporary copy, so the path is rebuilt relative to
        // the asset folder, which is the form that the list uses.
        const std::string path =
            fmt::format("{}/{}", LevelFolder, entry.path().filename().string());
        EXPECT_TRUE(std::ranges::any_of(
            list.levels, [&](const SceneReference& level) { return level.ScenePath() == path; }))
            << path << " is not in the list";
    }
}

// One for each level, named as its other tests are, so that the tests of one level check its
// place in the list too.
class LevelListEntryTest : public LevelListTest, public testing::WithParamInterface<ListedLevel> {};

TEST_P(LevelListEntryTest, IsALevelFileListedOnceAtThePlaceThatItsNameGives) {
    const std::string& path = GetParam().scenePath;
    // levelNo counts from 0 and places count from 1, so level number 32 has to be the file
    // "33.json".
    const int place = GetParam().levelNo + 1;
    EXPECT_TRUE(path.starts_with(fmt::format("{}/", LevelFolder)) &&
                std::filesystem::is_regular_file(tempAssets.Path() / path))
        << path << ", at place " << place << " of the list, is no file of " << LevelFolder;
    const auto list = Game::CustomSceneManager::LoadLevelList();
    const auto times = std::ranges::count_if(
        list.levels, [&](const SceneReference& level) { return level.ScenePath() == path; });
    EXPECT_EQ(times, 1) << path << " is listed " << times << " times";
    // A file whose name is no number may stand anywhere in the list.
    if (const int named = PlaceNamed(path); named != 0) {
        EXPECT_EQ(place, named) << path << " stands at place " << place
                                << " of the list, where its name says " << named;
    }
}

INSTANTIATE_TEST_SUITE_P(Listed, LevelListEntryTest, testing::ValuesIn(DesignedLevels()),
                         LevelTestName);

/// A copy of the shipped assets whose list has four levels more: one that plays as the last
/// shipped level does, one with a tower far off the screen, one that no player can win, and one
/// whose name gives another place in the list.
class LevelAddedToTheListTest : public GameTest {
protected:
    static constexpr std::string_view FairLevel = "trial";
    static constexpr std::string_view FaultyLevel = "adrift";
    static constexpr std::string_view HopelessLevel = "hopeless";
    static constexpr std::string_view MisplacedLevel = "99";

    // The order of the steps matters, because the sources are found by counting back from the end
    // of paths, after the new path has been added. The list is written last, when all four files
    // are there.
    LevelAddedToTheListTest() {
        std::vector<std::string> paths;
        for (const SceneReference& level : Game::CustomSceneManager::LoadLevelList().levels) {
            paths.push_back(level.ScenePath());
        }
        lastShipped = std::filesystem::path(paths.back()).stem().string();
        shipped = Count(paths);
        paths.push_back(LevelPath(FairLevel));
        // With the new path at the end, the last shipped level is the one before it.
        tempAssets.Write(paths.back(), tempAssets.Read(paths[paths.size() - 2]));
        paths.push_back(LevelPath(FaultyLevel));
        tempAssets.Write(paths.back(), R"({"objects": [
            {"template": "templates/level.json",
             "children": [{"name": "Camera", "components": [{"type": "Camera",
               "frame": {"center": [0, 2, 0], "size": [10, 4, 22]}}]}]},
            {"template": "templates/tower_2.json", "position": [0, 0, -8], "components": [
              {"type": "HumanGeneratorSerialized", "side": "Player", "nHumans": 10}]},
            {"template": "templates/tower_2.json", "position": [0, 0, 8], "components": [
              {"type": "HumanGeneratorSerialized", "side": "Enemy", "nHumans": 10}]},
            {"template": "templates/tower_1.json", "position": [30, 0, 0], "components": [
              {"type": "HumanGeneratorSerialized", "side": "Natural", "nHumans": 3}]}]})");
        paths.push_back(LevelPath(HopelessLevel));
        tempAssets.Write(paths.back(), R"({"objects": [
            {"template": "templates/level.json",
             "components": [{"type": "LevelSettingsMono", "levelSettings": {"aiDecisionDuration": 1}}],
             "children": [{"name": "Camera", "components": [{"type": "Camera",
               "frame": {"center": [0, 2, 0], "size": [8, 4, 20]}}]}]},
            {"template": "templates/tower_1.json", "position": [0, 0, -8], "components": [
              {"type": "HumanGeneratorSerialized", "side": "Player", "nHumans": 0}]},
            {"template": "templates/tower_5.json", "position": [0, 0, 8], "components": [
              {"type": "HumanGeneratorSerialized", "side": "Enemy", "nHumans": 92}]}]})");
        paths.push_back(LevelPath(MisplacedLevel));
        // Four paths have been added by now, so the fifth from the end is again the last shipped
        // level: with 10 shipped, paths has 14 entries and this reads index 9. The content is
        // sound, so that its place is the one thing wrong with it.
        tempAssets.Write(paths.back(), tempAssets.Read(paths[paths.size() - 5]));
        WriteLevelList(paths);
    }

    static std::string LevelPath(std::string_view name) {
        return fmt::format("{}/{}.json", LevelFolder, name);
    }

    struct Outcome {
        int exitCode;
        std::string output;
    };

    /// Runs this test program on the copy.
    Outcome RunTests(std::string_view arguments) const {
        // The output goes to a folder apart from the copied assets, and each run overwrites the
        // file, so it is read back before the next one. The emulator stands without quotes, which
        // lets the shell split it into a command and its arguments.
        const std::filesystem::path output = runs.Path() / "output.txt";
        const std::string command =
            fmt::format("cd '{}' && CAUSEWAY_LEVEL_ASSETS='{}' {} '{}' {} >'{}' 2>&1",
                        runs.Path().string(), tempAssets.Path().string(), CAUSEWAY_EMULATOR,
                        CAUSEWAY_GAME_TESTS, arguments, output.string());
        const int status = std::system(command.c_str());
        // A child that was ended by a signal has no exit code; -1 stands for that and equals
        // neither success nor an ordinary failure.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, runs.Read(output.filename())};
    }

    /// The tests of the scene's levels, each named with "*" for the level's number and scene, as
    /// "Listed/LevelReachTest.ADragFromAnOwnTowerReachesEveryOtherAtItsVisibleMiddle/*_540x960".
    static std::multiset<std::string> TestsOf(const std::string& listing, std::string_view scene) {
        // A multiset, because two tests that differ just in the level's number become the same
        // text, and their count has to agree too.
        std::multiset<std::string> tests;
        std::istringstream lines(listing);
        std::string suite;
        for (std::string line; std::getline(lines, line);) {
            // GoogleTest prints a suite's name, with its dot, at the start of a line and its tests
            // below it, indented by two spaces. The suite is kept for the tests that follow.
            if (!line.starts_with("  ")) {
                suite = line;
                continue;
            }
            const std::string test = line.substr(2, line.find(' ', 2) - 2);
            const auto level = test.find("/level");
            const auto number = test.find('_', level);
            if (level == std::string::npos || number == std::string::npos) {
                continue;
            }
            const std::string_view rest = std::string_view(test).substr(number + 1);
            // The scene's name must end where the rest ends or at an underscore, or else scene "3"
            // would also match "33".
            if (rest.starts_with(scene) &&
                (rest.size() == scene.size() || rest[scene.size()] == '_')) {
                tests.insert(fmt::format("{}{}/*{}", suite, test.substr(0, level),
                                         rest.substr(scene.size())));
            }
        }
        return tests;
    }

    Testing::TempFolder runs;
    std::string lastShipped;
    int shipped = 0; // levels of the shipped list
};

TEST_F(LevelAddedToTheListTest, HasEveryTestOfAShippedLevelUnderItsOwnName) {
    const Outcome listing = RunTests("--gtest_list_tests");
    ASSERT_EQ(listing.exitCode, EXIT_SUCCESS) << listing.output;
    const std::multiset<std::string> tests = TestsOf(listing.output, FairLevel);
    EXPECT_EQ(tests, TestsOf(listing.output, lastShipped));
    EXPECT_THAT(tests, testing::Contains(HasSubstr("Repeated/"))); // it comes round again too

    // The two patterns match names that end with the scene and names in which a window's size
    // follows it. The count of passed tests must equal that of the listing, so a test that the
    // filter misses or that is skipped shows up here.
    const Outcome run = RunTests(fmt::format("--gtest_filter='*_{0}:*_{0}_*'", FairLevel));
    EXPECT_EQ(run.exitCode, EXIT_SUCCESS) << run.output;
    EXPECT_THAT(run.output, HasSubstr(fmt::format("[  PASSED  ] {} tests.", tests.size())));
}

TEST_F(LevelAddedToTheListTest, FailsWhenFaultyAndSaysWhy) {
    // Each added level runs where its fault shows: the far tower in the layout tests, the hopeless
    // one in the play tests, and the misplaced one in the tests whose names end with it.
    const Outcome run = RunTests(
        fmt::format("--gtest_filter='Listed/LevelLayoutTest.*_{}:Listed/LevelPlayTest.*_{}_*:*_{}'",
                    FaultyLevel, HopelessLevel, MisplacedLevel));
    EXPECT_NE(run.exitCode, EXIT_SUCCESS);
    EXPECT_THAT(run.output, HasSubstr("it reaches off the screen"));
    EXPECT_THAT(run.output, HasSubstr("at 30, 0 in 540x960"));
    EXPECT_THAT(run.output, HasSubstr("there is no route"));
    EXPECT_THAT(run.output, HasSubstr("from the tower at 0, -8 to the tower at 30, 0"));
    EXPECT_THAT(run.output, HasSubstr("it is lost after"));
    EXPECT_THAT(run.output, HasSubstr("the tower at 0, -8 is Enemy's"));
    // It was the fourth level added, so with 10 shipped it stands at place 14.
    EXPECT_THAT(run.output, HasSubstr(fmt::format("{} stands at place {} of the list, where its "
                                                  "name says 99",
                                                  LevelPath(MisplacedLevel), shipped + 4)));
}

} // namespace
} // namespace VemorGame
