/*
 * Runs the built game as a separate process on generated scenes, and checks that it refuses scenes
 * past fixed limits and that a scene close under them stays below one gibibyte of memory. The free
 * functions build JSON text for scene objects, which the tests join into one comma-separated list.
 * The fixture lays out a temporary game folder; its Run writes the list as a scene file, starts
 * the program through the shell and hands back the exit code and the error output. Assets that a
 * scene names under extra/ have to be written with WriteAsset before Run. The totals in the
 * expected messages are products of the helpers' numbers, so changing a helper shifts them.
 */
#include "engine/runtime/asset_folder.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <span>
#include <vector>

namespace App {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// `copies` of one object, for a scene's list of objects.
std::string Times(int copies, std::string_view object) {
    // The object goes in as an argument, not as part of the format string, so its braces stay as
    // they are: Times(2, "{}") gives "{}, {}".
    return fmt::format("{}", fmt::join(std::vector<std::string_view>(copies, object), ", "));
}

/// The level, with these members in its list of components and in that of its children, and a
/// small tower of each side that can lose, without which the level would be decided at once: the
/// player's after it, and the enemy's among its children.
std::string Level(std::string_view components, std::string_view children) {
    constexpr std::string_view EnemyTower = R"({"template": "templates/tower_1.json",
        "position": [0, 0, 8], "components": [{"type": "HumanGeneratorSerialized", "side": "Enemy"}]})";
    // The result is two entries of the scene's list, the level first, so a scene that starts with
    // it has the level as objects[0]. The comma is left out when there are no children, as the
    // enemy's tower would otherwise follow an empty entry and the JSON would not parse.
    return fmt::format(R"({{"template": "templates/level.json", "components": [{}],
                           "children": [{}{}{}]}}, {{"template": "templates/tower_1.json"}})",
                       components, children, children.empty() ? "" : ", ", EnemyTower);
}

/// The level's crowd, with animations of the human's two parts, `parts` times over.
std::string Crowd(std::span<const int> samples, int parts) {
    std::vector<std::string> animations;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The second entry alone is the running one, which keeps to the order "standing and
        // running first" that the game asks for. Further entries repeat the standing model, only
        // to add samples.
        const std::string_view model = i == 1 ? "Running" : "Idle";
        std::vector<std::string> renderers;
        for (int part = 0; part < parts; ++part) {
            // One string holds two quoted names, so `parts` of 5 lists ten renderers. The tests'
            // totals work out at 915 vertices a sample for these ten.
            renderers.push_back(fmt::format(R"("{0}/Uniform", "{0}/Body")", model));
        }
        animations.push_back(fmt::format(R"({{"animationStateName": "{0}", "nSample": {1},
                                               "animator": "{0}", "skinnedMeshRenderer": [{2}]}})",
                                         model, samples[i], fmt::join(renderers, ", ")));
    }
    return fmt::format(R"({{"name": "Crowd", "components": [{{"type": "AnimationMeshGenerator",
                                                             "animations": [{}]}}]}})",
                       fmt::join(animations, ", "));
}

/// The level's looks of the sides, with `human` for the humans of the neutral side.
std::string Looks(std::string_view human) {
    std::vector<std::string> looks;
    // The order matters: the neutral side is third, which is why the complaints about its human
    // name humans[2].
    for (const std::string_view side : {"player", "enemy", "natural"}) {
        // Both branches become a string_view, and for the other two sides it views a temporary
        // string. That string lives until the end of this statement, so the view must not be kept
        // in a variable for later use.
        looks.push_back(fmt::format(
            R"({{"humanEntityPrefab": "{0}", "deathEffectEntityPrefab":
                 "templates/death_effect_{1}.json", "humanMaterial": "materials/{1}.json",
                 "generatorMaterial": "materials/{1}.json"}})",
            side == "natural" ? human : fmt::format("templates/human_{}.json", side), side));
    }
    return fmt::format(R"({{"type": "PrefabReferences", "humans": [{}]}})", fmt::join(looks, ", "));
}

/// A neutral human with `extras` more objects, each with a renderer.
std::string HumanWithExtras(int extras) {
    // An extra counts twice towards a human's limit of 8, as an object and as its renderer. Two
    // extras make 10, so the human has 6 of its own and one extra brings it to exactly 8.
    return fmt::format(R"({{"template": "templates/human_natural.json", "children": [{}]}})",
                       Times(extras, R"({"components": [{"type": "MeshRenderer",
                                         "mesh": "models/cube.gltf#Cube"}]})"));
}

// A square grid of `side` times `side` cells, so a side of 1000 takes a quarter of the 4,000,000
// that a scene may hold.
std::string Grid(int side) {
    return fmt::format(R"({{"components": [{{"type": "GameObjectEntity"}},
        {{"type": "GridSerialized", "grid": {{"sizeX": {0}, "sizeZ": {0}}}}}]}})",
                       side);
}

// With this radius a layer has 7,986 places: two layers make 15,972, and seven such towers the
// 111,804 of the "towers" case. The places count even when `humans` is 0.
std::string Tower(int layers, int humans) {
    return fmt::format(R"({{"template": "templates/tower_1.json", "components": [{{
        "type": "HumanGeneratorSerialized", "radius": 50, "maxHeight": {}, "nHumans": {},
        "side": "Natural"}}]}})",
                       layers, humans);
}

/// A text of `characters` times `letter`, which is one character of one to four bytes.
std::string Text(int characters, std::string_view letter = "W",
                 std::string_view type = "WorldText") {
    std::string text;
    for (int i = 0; i < characters; ++i) {
        // Appends the whole letter, so the text grows by one character a turn whatever its number
        // of bytes.
        text += letter;
    }
    return fmt::format(R"({{"position": [0, 1, 0], "components": [{{"type": "{}",
        "text": "{}"}}]}})",
                       type, text);
}

/// A straight spline of 990 units, which takes 19,800 samples.
constexpr std::string_view Spline = R"({"components": [{"type": "BezierSpline",
    "points": [[0, 0, 0], [330, 0, 0], [660, 0, 0], [990, 0, 0]]}]})";

/// A tower of 50 segments, each a pole that holds the spline above.
constexpr std::string_view PoleTower = R"({"template": "templates/tower_1.json", "components": [{
    "type": "HumanGeneratorSerialized", "maxHeight": 50,
    "polePrefabs": ["extra/pole.json"]}]})";

/// A tower of 50 segments, each a pole of over a thousand plain objects.
constexpr std::string_view CrowdedPoleTower = R"({"template": "templates/tower_1.json",
    "components": [{"type": "HumanGeneratorSerialized", "maxHeight": 50,
    "polePrefabs": ["extra/crowded_pole.json"]}]})";

/// Its gizmo has 1441 lines.
constexpr std::string_view Swing = R"({"components": [{"type": "GameObjectEntity"},
    {"type": "PeriodicRotationSerialized", "deltaRotation": [0, 3600, 0]}]})";

/// Runs copies of the real program, each on a scene of its own that the shipped assets surround.
class SceneBudgetTest : public testing::Test {
protected:
    struct Outcome {
        // The program's exit code as the shell passes it on, or -1 if the shell itself did not
        // exit normally.
        int exitCode;
        // What the program wrote to its standard error; its standard output goes to another file
        // and is not checked.
        std::string log;
    };

    SceneBudgetTest() {
        const std::filesystem::path shipped = Engine::FindAssetFolder();
        std::filesystem::create_directories(folder.Path() / "game/assets/scenes");
        for (const std::filesystem::path& entry : std::filesystem::directory_iterator(shipped)) {
            // The scenes folder stays a real one in the temporary folder. Were it a link like the
            // others, Run would write its scenes into the shipped assets.
            if (entry.filename() != "scenes") {
                std::filesystem::create_symlink(entry,
                                                folder.Path() / "game/assets" / entry.filename());
            }
        }
        // The level list, which is checked as the game starts, names the shipped levels.
        std::filesystem::create_directory_symlink(shipped / "scenes/levels",
                                                  folder.Path() / "game/assets/scenes/levels");
        std::filesystem::copy_file(CAUSEWAY_PROGRAM, folder.Path() / "game/causeway");
    }

    void WriteAsset(std::string_view path, std::string_view content) const {
        folder.Write(fmt::format("game/assets/{}", path), content);
    }

    /// `objects` is the scene's list of them, as JSON.
    Outcome Run(std::string_view name, std::string_view objects, std::string_view options) const {
        // The scene's file is named after the case, and the expected complaints start with that
        // name. Two runs of one test with the same name would overwrite each other's scene.
        folder.Write(fmt::format("game/assets/scenes/{}.json", name),
                     fmt::format(R"({{"objects": [{}]}})", objects));
        // The display variables are unset so that the run does not depend on the desktop session
        // of whoever starts the tests. The emulator's command stands before the program and may be
        // empty. The options are not quoted, so the shell splits them into separate arguments.
        const std::string command =
            fmt::format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                        "XDG_RUNTIME_DIR='{0}' "
                        "{1} game/causeway --headless --data-dir saves --scene scenes/{2}.json {3} "
                        ">output.txt 2>log.txt",
                        folder.Path().string(), CAUSEWAY_EMULATOR, name, options);
        // The call waits for the shell to end and returns a wait status, not an exit code, hence
        // the macros below. A program killed by a signal shows up as a shell status above 128 or
        // as -1, so a crash cannot pass for a refusal, which is EXIT_FAILURE.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("log.txt")};
    }

    Testing::TempFolder folder;
};

// Most cases repeat an entry that is fine by itself until the sum crosses a limit, and the
// expected index shows where. Fifty splines make 990,000 samples, so the 51st, objects[50], is
// refused at 1,009,800. Other cases cross the limit of a single entry, or hide counted things in a
// prefab.
TEST_F(SceneBudgetTest, RefusesAtLoadAScenePastItsBudgetFromManySmallEntries) {
    // At 915 vertices a sample, eight of these make 1,830,000 and the ninth brings the sum to
    // 2,058,750. The message gives that sum and not the 2,287,500 of all ten, so the count stops
    // at the animation that crosses the limit.
    const int manySmallAnimations[10]{250, 250, 250, 250, 250, 250, 250, 250, 250, 250};
    const int standingAlone[1]{30};
    const struct {
        std::string_view name;
        // The wide texts tell characters from bytes. Fifty texts of 1000 two-byte letters are
        // 100,000 bytes, so a count of bytes would refuse objects[50], while a count of characters
        // gets to objects[100]. They also mix WorldText with UiText, which share one sum.
        std::string objects;
        // Part of the one line that the program is to log, from the scene's file name on.
        std::string_view complaint;
    } cases[]{
        {"grids", Times(5, Grid(1000)),
         "grids.json: objects[4].components[1]: a scene may hold 4000000 cells of grids in all, "
         "and this brings it to 5000000"},
        {"baked", Level("", Crowd(manySmallAnimations, 5)),
         "baked.json: objects[0].children[0].components[0]: a scene may hold 2000000 baked "
         "vertices in all, and this brings it to 2058750"},
        {"towers", Times(20, Tower(2, 0)),
         "towers.json: objects[6].components[0]: a scene may hold 100000 places of towers in "
         "all, and this brings it to 111804"},
        {"texts", Times(101, Text(1000)),
         "texts.json: objects[100].components[0]: a scene may hold 100000 characters of text in "
         "all, and this brings it to 101000"},
        {"splines", Times(51, Spline),
         "splines.json: objects[50].components[0]: a scene may hold 1000000 samples of splines "
         "in all, and this brings it to 1009800"},
        {"gizmos", Times(70, Swing),
         "gizmos.json: objects[69].components[1]: a scene may hold 100000 gizmos in a frame in "
         "all, and this brings it to 100870"},
        {"text", Text(1001),
         "text.json: objects[0].components[0].text: a text may hold at most 1000 characters, not "
         "1001"},
        {"wide_texts",
         fmt::format("{}, {}", Times(50, Text(1000, "\u00e9")),
                     Times(51, Text(1000, "\U0001f600", "UiText"))),
         "wide_texts.json: objects[100].components[0]: a scene may hold 100000 characters of text "
         "in all, and this brings it to 101000"},
        {"wide_text", Text(1001, "\u20ac", "UiText"),
         "wide_text.json: objects[0].components[0].text: a text may hold at most 1000 characters, "
         "not 1001"},
        {"line",
         fmt::format(R"({{"components": [{{"type": "LineRenderer", "points": [{}]}}]}})",
                     Times(1001, "[0, 0, 0]")),
         "line.json: objects[0].components[0].points: a list may hold at most 1000 entries"},
        {"human", Level(Looks("extra/human.json"), ""),
         "human.json: objects[0].components[0]: humans[2].humanEntityPrefab may make at most 8 "
         "objects and components, not 10"},
        {"bridge",
         Level(R"({"type": "PrefabReferences", "bridgeEntityPrefab": "extra/bridge.json"})", ""),
         "bridge.json: objects[0].components[0]: bridgeEntityPrefab holds something that a "
         "scene's budget counts, which play would place again and again"},
        {"poles", Times(2, PoleTower),
         "poles.json: objects[1].components[0]: a scene may hold 1000000 samples of splines in "
         "all, and this brings it to 1980000"},
        {"popup",
         Level(R"({"type": "PrefabReferences", "levelCompletePopupPrefab": "extra/popup.json"})",
               ""),
         "popup.json: objects[0].components[0]: a scene may hold 1000000 samples of splines in "
         "all, and this brings it to 1009800"},
        {"mortal", Level(Looks("extra/mortal.json"), ""),
         "mortal.json: objects[0].components[0]: humans[2].humanEntityPrefab holds something that "
         "a scene's budget counts, which play would place again and again"},
        {"ring",
         R"({"components": [{"type": "GameObjectEntity"}, {"type": "DestroyEffectSerialized",
                                     "effectView": "extra/ring_a.json"}]})",
         "ring.json: objects[0].components[1]: effectView's effectView's effectView places a "
         "template that places it in turn, and holds something that a scene's budget counts"},
        {"crowded", Times(2, CrowdedPoleTower),
         "crowded.json: objects[1].components[0]: a scene may hold 100000 objects and components "
         "placed by play in all, and this brings it to 111324"},
        {"burst",
         Level(R"({"type": "PrefabReferences", "bridgeHitEffectPrefab": "extra/heavy.json"})", ""),
         "burst.json: objects[0].components[0]: bridgeHitEffectPrefab may make at most 200 objects "
         "and components, as play places it again and again, not 336"},
        {"standing", Level("", Crowd(standingAlone, 1)),
         "standing.json: objects[0].children[0].components[0]: animations must hold 2 to 10 "
         "entries, standing and running first, not 1"},
    };

    // Counts as 11 objects: itself and ten empty children.
    WriteAsset("extra/tens.json", fmt::format(R"({{"children": [{}]}})", Times(10, "{}")));
    // Counts as 111: itself and ten times 11.
    WriteAsset("extra/hundreds.json", fmt::format(R"({{"children": [{}]}})",
                                                  Times(10, R"({"template": "extra/tens.json"})")));
    // Counts as 336, the number in the "burst" complaint: the object, its two components and three
    // times 111.
    WriteAsset("extra/heavy.json", fmt::format(R"({{"components": [{{"type": "GameObjectEntity"}},
                                                    {{"type": "DestroyLaterSerialized"}}],
                                                    "children": [{}]}})",
                                               Times(3, R"({"template": "extra/hundreds.json"})")));
    // The children alone make 1,110 a pole and 55,500 for a tower of 50 segments. One tower
    // therefore fits in the 100,000 and the second crosses it.
    WriteAsset("extra/crowded_pole.json",
               fmt::format(R"({{"template": "templates/parts/pole_1.json", "children": [{}]}})",
                           Times(10, R"({"template": "extra/hundreds.json"})")));
    WriteAsset("extra/human.json", HumanWithExtras(2));
    // One character is enough here, since a bridge is refused for holding a counted thing at all,
    // not for how much it holds.
    WriteAsset("extra/bridge.json", R"({"template": "templates/bridge.json", "children": [
                                        {"components": [{"type": "WorldText", "text": "W"}]}]})");
    // One spline a pole makes 50 times 19,800, or 990,000 samples, for a tower. The first tower
    // fits and the second brings the sum to 1,980,000.
    WriteAsset("extra/pole.json", fmt::format(R"({{"template": "templates/parts/pole_1.json",
                                                   "children": [{}]}})",
                                              Spline));
    // Unlike the bridge, the popup may hold counted things, and they go into the scene's sum; it
    // takes 51 splines to cross the limit.
    WriteAsset("extra/popup.json",
               fmt::format(R"({{"template": "templates/ui/level_complete_popup.json",
                                "children": [{}]}})",
                           Times(51, Spline)));
    // The human itself holds nothing that is refused. The text is in the effect that it names, so
    // the case passes only if the check follows that reference.
    WriteAsset("extra/mortal.json", R"({"template": "templates/human_natural.json", "components": [
        {"type": "DestroyEffectSerialized", "effectView": "extra/burst.json"}]})");
    WriteAsset("extra/burst.json", R"({"components": [{"type": "GameObjectEntity"},
                                                       {"type": "WorldText", "text": "W"}]})");
    // The two ring files name each other, so a check that followed effects without noting where it
    // had been would not end. The scene's object names the first, that names the second, and the
    // second names the first again, which gives the three effectViews in the complaint. The text
    // in the second is the counted thing.
    WriteAsset("extra/ring_a.json", R"({"components": [{"type": "GameObjectEntity"},
                                                       {"type": "DestroyEffectSerialized",
                                                        "effectView": "extra/ring_b.json"}]})");
    WriteAsset("extra/ring_b.json", R"({"components": [{"type": "GameObjectEntity"},
                                                       {"type": "DestroyEffectSerialized",
                                                        "effectView": "extra/ring_a.json"},
                                                       {"type": "WorldText", "text": "W"}]})");
    for (const auto& [name, objects, complaint] : cases) {
        SCOPED_TRACE(name);
        const Outcome outcome = Run(name, objects, "--frames 1");
        EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
        EXPECT_THAT(outcome.log, AllOf(StartsWith("error: scenes/"), HasSubstr(complaint)));
        // A single newline means that the error is the whole log, with no warning before it and no
        // further error after it.
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
}

TEST_F(SceneBudgetTest, TheLargestSceneThatTheBudgetAllowsRunsInUnderOneGibibyte) {
    // The skip returns from the test, so nothing below runs in such a build.
    if (CAUSEWAY_SANITIZED || !std::string_view(CAUSEWAY_EMULATOR).empty()) {
        GTEST_SKIP() << "the sanitizers' or the emulator's own memory would count as the game's";
    }
    constexpr long MostKiB = 1L << 20;
    // The level's crowd bakes 1,994,700 vertices in 218 frames, and its texts hold 5 characters.
    const int samples[10]{218, 218, 218, 218, 218, 218, 218, 218, 218, 218};
    // Counts as two, the object and its renderer, so the 980 in a pole make 1,960 a segment and
    // 98,000 of the tower's total.
    constexpr std::string_view Cube =
        R"({"components": [{"type": "MeshRenderer", "mesh": "models/cube.gltf#Cube"}]})";
    WriteAsset("extra/human.json", HumanWithExtras(1)); // as heavy as a human may be
    // Its 50 segments place 98,350 objects and components, most of them cubes, and its flag 5 more.
    WriteAsset("extra/cubes_pole.json",
               fmt::format(R"({{"template": "templates/parts/pole_1.json", "children": [{}]}})",
                           Times(980, Cube)));
    // Each kind is set close to its limit: the grids fill their 4,000,000 cells exactly, the
    // splines take 990,000 samples and the swings' gizmos 97,988 lines. The tower's 12 layers have
    // 95,832 places, with a human for each, while a 13th would pass 100,000.
    const std::string objects = fmt::format(
        "{}, {}, {}, {}, {}, {}, {}, {}", Level(Looks("extra/human.json"), Crowd(samples, 5)),
        Times(4, Grid(1000)), Tower(12, 95'832), Times(99, Text(1000)), Times(50, Spline),
        Times(68, Swing), Times(23'000, Cube),
        R"({"template": "templates/tower_1.json", "position": [40, 0, 40], "components": [{
            "type": "HumanGeneratorSerialized", "maxHeight": 50,
            "polePrefabs": ["extra/cubes_pole.json"]}]})");

    // Past the last sample baked, with every human and gizmo drawn at the end.
    const Outcome outcome = Run("largest", objects, "--frames 250 --gizmos --screenshot shot.png");

    // The test has to stop here on failure, since a game that refused the scene or ended early
    // could stay under the limit without having drawn it.
    ASSERT_EQ(outcome.exitCode, EXIT_SUCCESS) << outcome.log;
    rusage usage{};
    // Covers the children that this process has waited for and their own waited-for descendants,
    // so the game is included although the shell started it. The peak is that of the largest
    // single process, not a sum, and on Linux it is in KiB.
    getrusage(RUSAGE_CHILDREN, &usage);
    RecordProperty("peakKiB", static_cast<int>(usage.ru_maxrss));
    EXPECT_LT(usage.ru_maxrss, MostKiB) << "KiB at the peak";
}

} // namespace
} // namespace App
