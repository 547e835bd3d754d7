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
#include <map>
#include <set>
#include <sstream>

namespace VemorGame {
namespace {

using testing::HasSubstr;

constexpr std::string_view LevelFolder = "scenes/levels";

/// The place in the list, from 1, that a file's name gives, as 33 for "33.json"; 0 for a name
/// that is not a number.
int PlaceNamed(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    int place = 0;
    const auto [end, failure] = std::from_chars(stem.data(), stem.data() + stem.size(), place);
    return failure == std::errc() && end == stem.data() + stem.size() ? place : 0;
}

class LevelListTest : public GameTest {
protected:
    LevelListTest() : GameTest(LevelAssetFolder()) {}
};

TEST_F(LevelListTest, NamesEveryLevelFileOnceAndEachNumberedOneAtItsPlace) {
    const auto list = Game::CustomSceneManager::LoadLevelList();
    ASSERT_FALSE(list.levels.empty());
    std::map<std::string, int> places; // of each listed scene, from 1
    for (const SceneReference& level : list.levels) {
        const int place = Count(places) + 1;
        EXPECT_TRUE(places.emplace(level.ScenePath(), place).second)
            << level.ScenePath() << " is listed twice";
    }
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(tempAssets.Path() / LevelFolder)) {
        files.insert(fmt::format("{}/{}", LevelFolder, entry.path().filename().string()));
    }
    for (const auto& [path, place] : places) {
        EXPECT_TRUE(files.contains(path))
            << path << ", at place " << place << ", is no file of " << LevelFolder;
    }
    for (const std::string& path : files) {
        const auto listed = places.find(path);
        if (listed == places.end()) {
            ADD_FAILURE() << path << " is not in the list";
        } else if (const int named = PlaceNamed(path); named != 0) {
            EXPECT_EQ(listed->second, named) << path << " stands at another place";
        }
    }
}

/// A copy of the shipped assets whose list has two levels more: one that plays as the last
/// shipped level does, and one with a tower far off the screen.
class LevelAddedToTheListTest : public GameTest {
protected:
    static constexpr std::string_view FairLevel = "trial";
    static constexpr std::string_view FaultyLevel = "adrift";

    LevelAddedToTheListTest() {
        std::vector<std::string> paths;
        for (const SceneReference& level : Game::CustomSceneManager::LoadLevelList().levels) {
            paths.push_back(level.ScenePath());
        }
        lastShipped = std::filesystem::path(paths.back()).stem().string();
        paths.push_back(LevelPath(FairLevel));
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
        const std::filesystem::path output = runs.Path() / "output.txt";
        const std::string command =
            fmt::format("cd '{}' && CAUSEWAY_LEVEL_ASSETS='{}' {} '{}' {} >'{}' 2>&1",
                        runs.Path().string(), tempAssets.Path().string(), CAUSEWAY_EMULATOR,
                        CAUSEWAY_GAME_TESTS, arguments, output.string());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, runs.Read(output.filename())};
    }

    /// The tests of the scene's levels, each named with "*" for the level's number and scene, as
    /// "Listed/LevelReachTest.ADragFromAnOwnTowerReachesEveryOtherAtItsVisibleMiddle/*_540x960".
    static std::multiset<std::string> TestsOf(const std::string& listing, std::string_view scene) {
        std::multiset<std::string> tests;
        std::istringstream lines(listing);
        std::string suite;
        for (std::string line; std::getline(lines, line);) {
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
};

TEST_F(LevelAddedToTheListTest, HasEveryTestOfAShippedLevelUnderItsOwnName) {
    const Outcome listing = RunTests("--gtest_list_tests");
    ASSERT_EQ(listing.exitCode, EXIT_SUCCESS) << listing.output;
    const std::multiset<std::string> tests = TestsOf(listing.output, FairLevel);
    EXPECT_EQ(tests, TestsOf(listing.output, lastShipped));
    EXPECT_THAT(tests, testing::Contains(HasSubstr("Repeated/"))); // it comes round again too

    const Outcome run = RunTests(fmt::format("--gtest_filter='*_{0}:*_{0}_*'", FairLevel));
    EXPECT_EQ(run.exitCode, EXIT_SUCCESS) << run.output;
    EXPECT_THAT(run.output, HasSubstr(fmt::format("[  PASSED  ] {} tests.", tests.size())));
}

TEST_F(LevelAddedToTheListTest, FailsWhenFaultyAndSaysWhy) {
    const Outcome run =
        RunTests(fmt::format("--gtest_filter='Listed/LevelLayoutTest.*_{}'", FaultyLevel));
    EXPECT_NE(run.exitCode, EXIT_SUCCESS);
    EXPECT_THAT(run.output, HasSubstr("it reaches off the screen"));
    EXPECT_THAT(run.output, HasSubstr("at 30, 0 in 540x960"));
    EXPECT_THAT(run.output, HasSubstr("there is no route"));
    EXPECT_THAT(run.output, HasSubstr("from tower 0 to 2"));
}

} // namespace
} // namespace VemorGame
