#include "engine/runtime/asset_folder.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

namespace App {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Runs the real program, without a display, in a folder of its own that also takes its saves.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string log;
    };

    /// `environment` holds further settings, which may override the test's own.
    Outcome Run(std::string_view arguments, std::string_view environment = "") const {
        return RunHere(Command(arguments, environment));
    }

    /// Runs the program in a window on a display of 480x360 pixels, if Xvfb can make one.
    std::optional<Outcome> RunOnSmallDisplay(std::string_view arguments) const {
        constexpr int NoServer = 125;
        folder.Write("small_display.sh",
                     fmt::format(R"(: >log.txt
Xvfb -displayfd 3 -screen 0 480x360x24 -nolisten tcp 3>display.txt 2>/dev/null &
server=$!
while [ ! -s display.txt ] && kill -0 $server 2>/dev/null; do sleep 0.05; done
[ -s display.txt ] || exit {}
{}
status=$?
kill $server
wait $server
exit $status
)",
                                 NoServer, Command(arguments, "DISPLAY=:$(cat display.txt)")));
        const Outcome outcome = RunHere("sh small_display.sh");
        return outcome.exitCode == NoServer ? std::nullopt : std::optional(outcome);
    }

    /// Runs the program in this folder, with these settings added to its environment.
    std::string Command(std::string_view arguments, std::string_view environment = "") const {
        return fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' "
            "XDG_DATA_HOME='{0}' {4} {1} '{2}' {3} >output.txt 2>log.txt",
            folder.Path().string(), CAUSEWAY_EMULATOR, program.string(), arguments, environment);
    }

    Outcome RunHere(const std::string& command) const {
        const int status =
            std::system(fmt::format("cd '{}' && {}", folder.Path().string(), command).c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("log.txt")};
    }

    void ExpectSuccess(std::string_view arguments) const {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, EXIT_SUCCESS) << arguments << "\n" << outcome.log;
    }

    void ExpectRefusal(std::string_view arguments, std::string_view complaint) const {
        SCOPED_TRACE(arguments);
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
        EXPECT_THAT(outcome.log, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }

    /// The PNG file of a headless run with a new save file.
    std::string Screenshot(std::string_view input, std::string_view arguments) {
        folder.Write("input.txt", input);
        ExpectSuccess(fmt::format("--headless --input input.txt --screenshot {0}.png "
                                  "--data-dir saves/{0} {1}",
                                  ++shotCount, arguments));
        return folder.Read(fmt::format("{}.png", shotCount));
    }

    /// From now on, runs a copy of the program that has nothing beside it but this boot scene.
    void ShipWith(std::string_view bootScene) {
        folder.Write("game/assets/scenes/boot.json", bootScene);
        program = folder.Path() / "game/causeway";
        std::filesystem::copy_file(CAUSEWAY_PROGRAM, program);
    }

    Testing::TempFolder folder;
    std::filesystem::path program = CAUSEWAY_PROGRAM;
    int shotCount = 0;
};

TEST_F(ProgramTest, PrintsItsHelpAndVersion) {
    ExpectSuccess("--help");
    EXPECT_THAT(folder.Read("output.txt"), HasSubstr("--screenshot FILE"));
    ExpectSuccess("--version");
    EXPECT_THAT(folder.Read("output.txt"), StartsWith("Causeway 1."));
}

TEST_F(ProgramTest, RefusesBadOptionsInOneLine) {
    folder.Write("file", "");
    const std::pair<const char*, const char*> cases[] = {
        {"--fly", "--fly"},
        {"--size 540", "--size"},
        {"--size 0x960", "--size"},
        {"--size 540x960px", "--size"},
        {"--frames 0", "--frames: 0 is not from 1 to"},
        {"--frames 99999999999", "--frames: 99999999999 is not from 1 to"},
        {"--frames abc", "--frames: \"abc\" is not a whole number"},
        {"--frames 1.5", "--frames: \"1.5\" is not a whole number"},
        {"--seed -1", "--seed"},
        {"--headless", "--headless would run unseen for ever: add --frames N"},
        {"--headless --screenshot shot.png", "add --frames"},
        {"--headless --frames 1 --data-dir file/saves", "file/saves"},
        {"--headless --frames 1 --scene scenes/nowhere.json", "scenes/nowhere.json"},
        {"--headless --frames 1 --input nowhere.txt", "nowhere.txt"},
        {"--headless --frames 1 --input .", "cannot read"},
        {"--headless --frames 1 --screenshot nowhere/shot.png", "there is no folder nowhere"},
        {"--headless --frames 1 --screenshot .", "the file cannot be written"},
        {"--headless --frames 1 --screenshot /dev/full", "/dev/full: the file cannot be written"},
        {"--headless --frames 1 --input ''", "--input: the value is empty"},
        {"--headless --frames 1 --screenshot ''", "--screenshot: the value is empty"},
        {"--headless --frames 1 --data-dir ''", "--data-dir: the value is empty"},
    };
    for (const auto& [arguments, complaint] : cases) {
        ExpectRefusal(arguments, complaint);
    }
}

TEST_F(ProgramTest, NamesTheBadLineOfAnInputFile) {
    for (const std::string line : {"soon down 1 2", "-1 down 1 2", "1.5 down 1 2", "1 jump 1 2",
                                   "1 down 1", "1 down 1 2x", "1 up 1 2 3", "1 key-down Spade"}) {
        SCOPED_TRACE(line);
        folder.Write("input.txt", "# fine so far\n\n1 key-down space\r\n2 move 0.5 -3\n" + line);
        ExpectRefusal("--headless --frames 1 --input input.txt", "input.txt:5:");
    }
}

TEST_F(ProgramTest, RefusesAnInputWithoutEnd) {
    folder.Write("input.txt", "# " + std::string(std::size_t{1} << 20, '='));
    ExpectRefusal("--headless --frames 1 --input input.txt",
                  "input.txt:1: the line is longer than");
    // Without that bound, a device that a check let through would fill the memory, not fail.
    if (!HasFailure()) {
        ExpectRefusal("--headless --frames 1 --input /dev/zero",
                      "/dev/zero: cannot read the input file: it is not a regular file");
    }
}

TEST_F(ProgramTest, DoesNotRunUnseenWithoutADisplay) {
    ExpectRefusal("--frames 1", "--headless --frames 300 --screenshot shot.png");
}

TEST_F(ProgramTest, WarnsWhenTheDisplayHasNoRoomForTheSizeAskedFor) {
    const std::optional<Outcome> outcome = RunOnSmallDisplay("--frames 2 --size 540x960");
    if (!outcome || outcome->log.find("there is no display") != std::string::npos) {
        GTEST_SKIP() << "Xvfb gave no display that the program could open a window on";
    }

    EXPECT_EQ(outcome->exitCode, EXIT_SUCCESS) << outcome->log;
    EXPECT_THAT(outcome->log,
                AllOf(HasSubstr("warning: the window is only "),
                      HasSubstr(", not the 540x960 asked for, so an --input file measured in")));
}

TEST_F(ProgramTest, ACountedRunFailsIfAnErrorWasLogged) {
    ShipWith(R"({"objects": [{"components": [{"type": "AnimatedCanvas"}]}]})"); // has no canvas

    const Outcome outcome = Run("--headless --frames 2");

    EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
    EXPECT_THAT(outcome.log, HasSubstr("(in AnimatedCanvas on"));
}

TEST_F(ProgramTest, RefusesAnAssetsFolderBesideItWithoutScenes) {
    ShipWith(R"({"objects": []})");
    std::filesystem::remove_all(folder.Path() / "game/assets/scenes");

    ExpectRefusal("--headless --frames 1", "game/assets has no scenes folder");
}

TEST_F(ProgramTest, PlaysInputInItsFrameAndMeasuresItFromTheTopLeft) {
    ShipWith(R"({"objects": [{"components": [{"type": "Canvas"}], "children": [{"components": [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0.5, 1]},
        {"type": "Image"}, {"type": "Button"}]}]}]})");
    const auto shot = [this](const char* input) {
        return Screenshot(input, "--size 40x60 --frames 3");
    };
    const std::string unpressed = shot("");

    EXPECT_TRUE(shot("3 down 10 10") != unpressed);
    EXPECT_TRUE(shot("4 down 10 10") == unpressed);
    EXPECT_TRUE(shot("3 up 10 10\n2 down 10 10") == unpressed);
}

TEST_F(ProgramTest, TheSameSeedAndInputGiveTheSameGame) {
    const char* const openSettings = "400 down 120 15\n402 up 120 15";
    const char* const arguments = "--size 135x240 --frames 420 --seed 7";
    const std::string first = Screenshot(openSettings, arguments);

    EXPECT_TRUE(Screenshot(openSettings, arguments) == first);
    EXPECT_TRUE(Screenshot("", arguments) != first);
}

TEST_F(ProgramTest, AReplayWinsTheFirstLevelAndTheNextRunResumesAtTheSecond) {
    const Outcome won = Run("--headless --seed 1 --frames 3600 --data-dir saves "
                            "--input '" CAUSEWAY_REPLAYS "/win_first_level.txt'");

    EXPECT_EQ(won.exitCode, EXIT_SUCCESS) << won.log;
    EXPECT_THAT(won.log, StartsWith("analytics: game started, level 0\n"
                                    "analytics: game finished, completed, score 0, level 0\n"
                                    "analytics: game started, level 1\n"));
    EXPECT_THAT(folder.Read("saves/vemor.data"), HasSubstr("last_unlocked_level"));
    EXPECT_EQ(Run("--headless --frames 60 --data-dir saves").log,
              "analytics: game started, level 1\n");
}

TEST_F(ProgramTest, ALevelStartedByItsSceneHasItsNumberInTheList) {
    for (const char* scene : {"scenes/levels/02.json", "./scenes/levels/02.json",
                              "scenes//levels/02.json", "scenes/levels/../levels/02.json"}) {
        EXPECT_EQ(Run(fmt::format("--headless --frames 2 --scene {}", scene)).log,
                  "analytics: game started, level 1\n")
            << scene;
    }
}

TEST_F(ProgramTest, PlaysOnWithoutAFolderForItsProgressAndSaysSo) {
    folder.Write("blocker", "");
    const Outcome won = Run("--headless --seed 1 --frames 3600 "
                            "--input '" CAUSEWAY_REPLAYS "/win_first_level.txt'",
                            "XDG_DATA_HOME=blocker/data HOME=blocker");

    EXPECT_THAT(won.log, StartsWith("error: cannot open the user's data folder"));
    EXPECT_THAT(won.log, HasSubstr("keeps no progress"));
    EXPECT_THAT(won.log, HasSubstr("analytics: game started, level 1"));
}

TEST_F(ProgramTest, TheSeedDecidesTheRandomDraws) {
    const std::string midShake = "--scene scenes/demos/tweens.json --size 135x240 --frames 225";

    EXPECT_TRUE(Screenshot("", midShake + " --seed 1") != Screenshot("", midShake + " --seed 2"));
}

TEST_F(ProgramTest, AScreenshotThatCannotBeWrittenLeavesTheOldOne) {
    constexpr const char* OldPicture = "the picture of an earlier run";
    folder.Write("shots/shot.png", OldPicture);
    // As on a full disk, no file of the run may grow past a block: the log fits, the picture not.
    const Outcome outcome =
        RunHere("trap '' XFSZ; ulimit -f 1; " +
                Command("--headless --frames 2 --size 135x240 --screenshot shots/shot.png"));

    EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
    EXPECT_THAT(outcome.log, HasSubstr("shots/shot.png: cannot write the screenshot: "));
    EXPECT_EQ(folder.Read("shots/shot.png"), OldPicture);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path() / "shots")),
              1); // no draft is left beside it
}

TEST_F(ProgramTest, RunsEveryDemoSceneWithoutAnError) {
    int sceneCount = 0;
    const std::filesystem::path demos = Engine::FindAssetFolder() / "scenes/demos";
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(demos)) {
        if (file.extension() == ".json") {
            ExpectSuccess("--headless --gizmos --frames 300 --seed 1 --scene scenes/demos/" +
                          file.filename().string());
            ++sceneCount;
        }
    }
    EXPECT_GT(sceneCount, 0);
}

} // namespace
} // namespace App
