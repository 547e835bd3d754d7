/*
 * Checks that scenes and templates holding unusable values are refused as they load, and that
 * towers and pooled bursts built from templates behave in play. The refusal tests share one path:
 * a bad value or piece of JSON goes into a file through the fixture's tempAssets, a load is tried,
 * and the errors gathered in log are matched against the expected place and reason. Single values
 * run through tables handed to Testing::ExpectRefused, whole objects through a scene written on
 * the spot, and edits to existing files through the Slip parameters of SlipTest. The play tests
 * call Start first, then give input and run frames until the outcome can be read.
 */
#include "engine/assets/scene_loader.h"
#include "engine/render/camera.h"
#include "game/components/bridge_comps.h"
#include "game/harness/game_test.h"
#include "game/shared/constants.h"
#include "support/refusal.h"

#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VemorGame {
namespace {

using enum Side;

using TemplatesTest = GameTest;

/// One of a crowd's `animations`. Null renderers count as sub-meshes, and are refused only once the
/// numbers of every animation have passed.
std::string Animation(std::string_view nSample, int subMeshes = 2) {
    // The count is an int for the callers' sake and is cast to the vector's unsigned size, so it
    // must not be negative: minus one would become a huge length. The callers here pass 1, 11 or
    // the default 2.
    std::vector<std::string_view> renderers(static_cast<std::size_t>(subMeshes), "null");
    // In a fmt string a doubled brace stands for one literal brace. Animation("20", 1) therefore
    // gives {"nSample": 20, "skinnedMeshRenderer": [null]}. The sample count is pasted in as bare
    // text without quotes, so the file holds a JSON number with exactly the digits that the
    // expected error repeats.
    return fmt::format(R"({{"nSample": {}, "skinnedMeshRenderer": [{}]}})", nSample,
                       fmt::join(renderers, ", "));
}

// Presses the outermost point at the full height of the tower, the spot that a pressable shape too
// narrow or too low would miss first, and takes the start of a bridge as proof that the press
// landed.
TEST_F(TemplatesTest, ATowerOfAnySizeCanBePressedAtTheEdgeOfItsTopStorey) {
    // Used both to build the tower and to work out the height of the pressed point, so the two
    // cannot drift apart when the number is changed.
    constexpr int Storeys = 4;
    for (int rings = 1; rings <= 5; ++rings) {
        // The Enemy tower takes no part in the press, but a level in which either side has no
        // tower is decided at once. Each pass starts afresh, so the tower under test is tower 0
        // every time.
        Start({{{Player, {0, -8}, 0, rings, Storeys}, {Enemy, {0, 12}}}});
        // The radius is read back from the tower that was built, so the point follows the ring
        // count without repeating the sizing rule here. The height is four times UnitHeight above
        // the tower's position, which puts the point level with the top of the last storey.
        const Vec3 topEdge =
            Tower(0).pos + Vec3(Tower(0).radius, Storeys * Constants::UnitHeight, 0.0f);

        // The pointer works in screen coordinates, so the world point goes through the main camera
        // first, and Vec2 keeps just the two coordinates that a pointer has. Going through the
        // camera keeps the press on the rim for towers of other sizes.
        PointerDown(Vec2(Camera::Main()->WorldToScreenPoint(topEdge)));
        // The game needs frames to act on the press, so the bridges are counted after this.
        RunFrames();
        // An EXPECT lets the remaining sizes run after a failure, and the streamed ring count
        // tells which size could not be pressed.
        EXPECT_EQ(CountOf<BridgeComp>(), 1) << rings << " rings";
        // Ends the press before the next pass starts a new level, so that no pointer is still held
        // down when the next tower is pressed.
        Release();
    }
}

// Covers numbers with a lower and an upper limit. A refusal must give the field, both limits and
// the number found, and for a list also the index of the entry at fault.
TEST_F(TemplatesTest, ANumberOutsideItsRangeIsRefusedWithItsFileAndPlace) {
    using enum Testing::Refusal::File;
    // The first entry has 11 renderers, one more than the 10 allowed, so the error must name
    // animations[0]. The second entry is there because a list needs at least two entries, and a
    // shorter one would be refused for its length instead.
    const std::string tooManySubMeshes = "[" + Animation("20", 11) + ", " + Animation("20") + "]";
    // The entry with good numbers comes first here and the bad one second, which makes the
    // expected place animations[1]. That shows the index is counted and not fixed at the first
    // entry.
    const std::string tooManySamples = "[" + Animation("30") + ", " + Animation("100000000") + "]";
    // Zero is one below the lowest sample count of 1, so this tests the edge of the range, where
    // the case before it goes far beyond the upper limit of 2000.
    const std::string noSample = "[" + Animation("0") + ", " + Animation("20") + "]";
    // Each row gives the kind of file, the component type, the field, the JSON text to put there
    // and the expected message. The values are text because they are written as they stand, which
    // lets a whole list take the place of a number. Several sit right beside a limit, such as 0
    // for a range starting at 1 or animationIdx 2 for a range ending at 1. Others, such as 100000,
    // lie far outside. When a limit changes in the loader, the matching text here has to change
    // with it.
    const Testing::Refusal refusals[]{
        {Scene, "MultiplicationSerialized", "multiplier", "100000",
         "multiplier must lie between 0 and 100, not 100000"},
        {Scene, "MultiplicationSerialized", "multiplier", "-1",
         "multiplier must lie between 0 and 100, not -1"},
        {Template, "AnimationMeshGenerator", "animations", tooManySamples,
         "animations[1].nSample must lie between 1 and 2000, not 100000000"},
        {Template, "AnimationMeshGenerator", "animations", noSample,
         "animations[0].nSample must lie between 1 and 2000, not 0"},
        {Template, "AnimationMeshGenerator", "animations", tooManySubMeshes,
         "animations[0].skinnedMeshRenderer must hold 2 to 10 renderers, not 11"},
        {Template, "HumanGeneratorSerialized", "radius", "0",
         "radius must lie between 1 and 50, not 0"},
        {Scene, "HumanGeneratorSerialized", "radius", "100000",
         "radius must lie between 1 and 50, not 100000"},
        {Template, "HumanGeneratorSerialized", "maxHeight", "0",
         "maxHeight must lie between 1 and 50, not 0"},
        {Scene, "HumanGeneratorSerialized", "maxHeight", "100000",
         "maxHeight must lie between 1 and 50, not 100000"},
        {Scene, "AnimationMeshSerialized", "animationIdx", "2",
         "animationIdx must lie between 0 and 1, not 2"},
        {Template, "AnimationMeshSerialized", "materialIdx", "-1",
         "materialIdx must lie between 0 and 2, not -1"},
        {Scene, "AnimationMeshSerialized", "materialIdx", "9",
         "materialIdx must lie between 0 and 2, not 9"},
    };

    // The rows share one fixture, with the same temporary files and the same log, so a row must
    // not depend on what an earlier one left there.
    for (const Testing::Refusal& refusal : refusals) {
        Testing::ExpectRefused(refusal, tempAssets, log);
    }
}

// Covers lists that are too short. The game reaches their entries by a fixed index, such as
// standing and running or one entry for each side, so a missing entry has to be caught at load and
// not when play first asks for it.
TEST_F(TemplatesTest, AListThatTheGameIndexesIsRefusedUnlessItHoldsEveryIndex) {
    using enum Testing::Refusal::File;
    // The entry has good numbers, so what is left to refuse is the length of the list, one short
    // of the two that standing and running need.
    const std::string standingAlone = "[" + Animation("20") + "]";
    // The list is long enough at two entries, but the second has a single renderer where at least
    // two are needed. The error must therefore point inside the list, at
    // animations[1].skinnedMeshRenderer, and not at the list as a whole.
    const std::string onePart = "[" + Animation("20") + ", " + Animation("20", 1) + "]";
    // The lengths tried include empty lists and lists one short of the minimum. In the humans row
    // both entries are empty objects, yet the expected complaint is about the count of 2: the
    // length is checked before the fields inside. The next test gives three empty objects, which
    // pass the count and are refused for their null fields instead.
    const Testing::Refusal refusals[]{
        {Scene, "AnimationMeshGenerator", "animations", "[]",
         "animations must hold 2 to 10 entries, standing and running first, not 0"},
        {Template, "AnimationMeshGenerator", "animations", standingAlone,
         "animations must hold 2 to 10 entries, standing and running first, not 1"},
        {Scene, "AnimationMeshGenerator", "animations", onePart,
         "animations[1].skinnedMeshRenderer must hold 2 to 10 renderers, not 1"},
        {Scene, "PrefabReferences", "humans", "[{}, {}]",
         "humans must hold 3 entries, one for each side, not 2"},
        {Template, "HumanGeneratorSerialized", "polePrefabs", "[]",
         "polePrefabs must hold 1 template or more"},
    };

    for (const Testing::Refusal& refusal : refusals) {
        Testing::ExpectRefused(refusal, tempAssets, log);
    }
}

// Covers values that cannot be judged from the field's own limits alone, such as a crowd too big
// for its tower, and nulls deep inside lists. The error must lead to the exact entry.
TEST_F(TemplatesTest, AValueThatCannotBePlayedIsRefusedWithItsPlace) {
    // The first string is the inside of a JSON object, without its outer braces, because the loop
    // below supplies them. The second is a part of the expected error that may stand anywhere
    // after the place. In the human counts, 37 is one more than the 36 places of tower_3, and -1
    // is one below zero. In the animations case three of the four renderers are valid and just the
    // last is null, so the place has to read animations[1].skinnedMeshRenderer[1].
    const struct {
        std::string object, problem;
    } cases[]{
        {R"("template": "templates/tower_3.json",
            "components": [{"type": "HumanGeneratorSerialized", "nHumans": 37}])",
         "nHumans must lie between 0 and the 36 places of the tower"},
        {R"("template": "templates/tower_1.json",
            "components": [{"type": "HumanGeneratorSerialized", "nHumans": -1}])",
         "nHumans must lie between 0 and the 6 places of the tower"},
        {R"("components": [{"type": "Camera", "frame": {"size": [7, 0, 16]}}])",
         "the frame's size must be above 0 on every side"},
        {R"("template": "templates/level.json",
            "components": [{"type": "PrefabReferences", "humans": [{}, {}, {}]}])",
         ".humans[0].humanEntityPrefab: must not be null"},
        {R"("components": [{"type": "AnimationMeshGenerator", "animations": [
              {"nSample": 1, "animator": "Idle", "animationStateName": "Idle",
               "skinnedMeshRenderer": ["Idle/Body", "Idle/Body"]},
              {"nSample": 1, "animator": "Idle", "animationStateName": "Idle",
               "skinnedMeshRenderer": ["Idle/Body", null]}]}],
            "children": [{"name": "Idle", "template": "templates/parts/human_model.json"}])",
         ".animations[1].skinnedMeshRenderer[1]: must not be null"},
        {R"("template": "templates/tower_1.json", "components": [{"type": "HumanGeneratorSerialized",
              "polePrefabs": ["templates/parts/pole_1.json", null]}])",
         ".polePrefabs[1]: must not be null"},
        {R"("template": "templates/level.json", "components": [{"type": "PrefabReferences",
              "bridgeEntityPrefab": null}])",
         ".bridgeEntityPrefab: must not be null"},
    };

    for (const auto& [object, problem] : cases) {
        // Adds the JSON under test to the message of a failure, since the cases have no names of
        // their own.
        SCOPED_TRACE(object);
        // Builds a scene of four objects with the case as the second, so its index is 1 and an
        // index that is always zero would be noticed. The two towers after it, the last of them
        // set to Enemy, are there as the rest of a level, so that the case itself is the thing to
        // complain about. Each pass overwrites the same file.
        tempAssets.Write("scenes/wrong.json", R"({"objects": [{"name": "Right"}, {)" + object +
                                                  R"(}, {"template": "templates/tower_1.json"},
                  {"template": "templates/tower_1.json", "position": [0, 0, 8], "components": [
                    {"type": "HumanGeneratorSerialized", "side": "Enemy"}]}]})");
        // The load must report failure to its caller as well as in the log.
        EXPECT_FALSE(SceneLoader::Current().LoadNow("scenes/wrong.json"));
        // ElementsAre with one matcher demands exactly one error, so a fault that sets off further
        // complaints, or an error left over from an earlier pass, fails the test. Every case
        // breaks the first component listed in its object, hence the shared components[0]. This
        // holds even for PrefabReferences, which is components[2] in level.json itself: the place
        // is that of the scene that sets the value.
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(testing::AllOf(
                        testing::StartsWith("scenes/wrong.json: objects[1].components[0]"),
                        testing::HasSubstr(problem))));
    }
}

/// A change to a shipped file that breaks what play relies on, and the start of the one error of
/// the load of a level. `to` may hold "{prefabReferences}", the shipped level's PrefabReferences.
struct Slip {
    // The name becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores. The file is both where the change is made and the path it is written
    // back to. The error is matched as a beginning, so it may stop before the end of the message.
    // All are views and must point at text that outlives the tests, as string literals do.
    std::string_view name, file, from, to, error;
    // The scene to load, which need not be the changed file: a slip in a template shows up through
    // a level that uses it. The gate cases load level 06 instead.
    std::string_view scene = "scenes/levels/01.json";
    // A second change to the same file, for slips that need two edits. GroundThatPlayDestroys, for
    // one, adds an object and then points groundTransform at it.
    std::string_view alsoFrom = "", alsoTo = "";
};

// GameTest already brings the test base class that TEST_F needs, so just the parameter interface
// is added. Deriving from TestWithParam as well would bring in that base a second time.
class SlipTest : public GameTest, public testing::WithParamInterface<Slip> {};

// Makes the change of one Slip, loads the scene and expects a single error. The text is prepared
// in full before anything is written, so a slip that no longer fits its file stops the test before
// the load.
TEST_P(SlipTest, IsRefusedAtLoadWithItsFilePlaceAndReason) {
    const Slip& slip = GetParam();
    // Read before the slip is written, so the component copied out of it is unchanged even when
    // the slip edits this same file.
    const std::string level = tempAssets.Read("templates/level.json");
    const std::size_t prefabReferences = level.find(R"({"type": "PrefabReferences")");
    // Takes the text from the start of the PrefabReferences component up to the start of the
    // Lighting component. This relies on Lighting coming right after it in level.json, with both
    // opening on their type field. Changing that order or spelling breaks the cut.
    std::string shared =
        level.substr(prefabReferences, level.find(R"({"type": "Lighting")") - prefabReferences);
    // Removes the comma that parts the two components, and the white space after it, which leaves
    // one complete JSON object. The replacement texts bring their own comma after the placeholder,
    // so keeping this one would put two in a row.
    shared.erase(shared.find_last_of(','));
    // A copy of its own, since the parameter is shared and constant while the placeholder has to
    // be filled in. It must outlive the loop below, which looks at it through a view.
    std::string to(slip.to);
    // Two slips use the placeholder, HumanThatIsALevel and FlagThatIsALevel. They put a
    // LevelController into a template, and its prefabReferences field of "." needs a complete
    // PrefabReferences on the same object, or a null field would be reported first. One occurrence
    // is filled in, so a replacement may hold the placeholder once.
    if (const std::size_t at = to.find("{prefabReferences}"); at != to.npos) {
        to.replace(at, std::string_view("{prefabReferences}").size(), shared);
    }
    std::string text = tempAssets.Read(slip.file);
    // The changes are made in order on the same text, so the second search sees the result of the
    // first. The replacement is turned into a string_view because both pairs in a braced list must
    // have the same type.
    for (const auto& [from, into] :
         {std::pair(slip.from, std::string_view(to)), std::pair(slip.alsoFrom, slip.alsoTo)}) {
        // Finds the first match alone, so the searched text must be long enough to hit the
        // intended place first. In 01.json the first "side": "Player" belongs to objects[2], the
        // tower that the NullGround error names.
        const std::size_t at = text.find(from);
        // Stops the test when the file no longer holds the text. Without this, replace would throw
        // for a position beyond the end, and the message would not show which text was missing.
        ASSERT_NE(at, text.npos) << from;
        text.replace(at, from.size(), into);
    }
    // Goes back to the same path, so the scenes and templates that refer to the file by name pick
    // up the changed text.
    tempAssets.Write(slip.file, text);

    EXPECT_FALSE(SceneLoader::Current().LoadNow(std::string(slip.scene)));
    // Exactly one error is allowed, so one slip must not set off a chain of complaints. Matching
    // just the beginning lets a case leave out the tail of a long message.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith(slip.error)));
}

// The function at the end names each test after its slip, as in a last part of NullGround. The
// place in an error is counted after the change: SecondController adds an object in front and is
// reported at objects[0], while GroundThatPlayDestroys does the same and so moves the Player's
// tower from objects[2] to objects[3]. The file named is where the fault matters, not always the
// file changed: editing pole.json is reported at the tower's polePrefabs[0] in 01.json, through
// pole_3.json. Reordering objects, children or components in these files shifts the expected
// places.
INSTANTIATE_TEST_SUITE_P(
    OfShippedFiles, SlipTest,
    testing::Values(
        Slip{"NullGround", "scenes/levels/01.json", R"("side": "Player",)",
             R"("side": "Player", "groundTransform": null,)",
             "scenes/levels/01.json: objects[2].components[0].groundTransform: must not be null"},
        Slip{"SecondController", "scenes/levels/01.json", R"("objects": [)",
             R"("objects": [{"components": [{"type": "LevelController"}]},)",
             "scenes/levels/01.json: objects[0].components[0].prefabReferences: must not be null"},
        Slip{"CrowdSwitchedOff", "templates/level.json", R"({"name": "Crowd",)",
             R"({"name": "Crowd", "active": false,)",
             "templates/level.json: components[0]: the scene holds no AnimationMeshGenerator that "
             "is switched on, which this LevelController looks for in it: the one on \"Crowd\", "
             "which has \"active\": false, in the scene at scenes/levels/01.json: objects[0]"},
        Slip{"CrowdAnimatesItself", "templates/level.json",
             R"({"type": "AnimationMeshGenerator", "animations": [
         {"animationStateName": "Idle", "nSample": 30, "animator": "Idle",)",
             R"({"type": "Animator", "states": {"states": [{"name": "Idle"}, {"name": "Running"}]}},
         {"type": "AnimationMeshGenerator", "animations": [
         {"animationStateName": "Idle", "nSample": 30, "animator": ".",)",
             "templates/level.json: children[3].components[1].animations[0].animator: play "
             "destroys the object \"Crowd\", with all below it, and so this AnimationMeshGenerator "
             "too"},
        Slip{"FlagWithoutRenderer", "templates/parts/flag.json",
             R"("template": "models/flag.gltf",)", "",
             "scenes/levels/01.json: objects[2].components[0].flagPrefab: the template "
             "\"templates/parts/flag.json\" holds no SkinnedMeshRenderer on it or below it",
             "scenes/levels/01.json", R"("clip": "models/flag.gltf#Flap", )", ""},
        Slip{
            "PoleWithoutRenderer", "templates/parts/pole.json",
            R"({"type": "MeshRenderer", "mesh": "models/pole.gltf#Pole", "material": "materials/painted.json"},)",
            "",
            "scenes/levels/01.json: objects[2].components[0].polePrefabs[0]: the template "
            "\"templates/parts/pole_3.json\" holds no MeshRenderer on it or below it"},
        Slip{"PoleWithoutCollider", "templates/parts/pole.json", R"({"type": "CylinderCollider",)",
             R"({"type": "CylinderCollider", "enabled": false,)",
             "scenes/levels/01.json: objects[2].components[0].polePrefabs[0]: the template "
             "\"templates/parts/pole_3.json\" holds no Collider on the towers' layer on it or "
             "below it that is switched on, which play takes from it: the CylinderCollider on "
             "\"Pole\" has \"enabled\": false"},
        Slip{"PoleOffTheTowersLayer", "templates/parts/pole.json", R"("layer": "HumanGenerator",)",
             "",
             "scenes/levels/01.json: objects[2].components[0].polePrefabs[0]: the template "
             "\"templates/parts/pole_3.json\" holds no Collider on the towers' layer on it or "
             "below it, which play takes from it"},
        Slip{"IslandSwitchedOff", "templates/tower_1.json", R"({"name": "Island", "template")",
             R"({"name": "Island", "active": false, "template")",
             "scenes/levels/01.json: objects[3].components[0].colorMeshRenderers[0]: the "
             "MeshRenderer on \"Rim\", below \"Island\", which has \"active\": false, and play "
             "needs it switched on"},
        Slip{"HumanWithoutBinding", "templates/parts/human.json",
             R"({"type": "GameObjectEntity"},)", "",
             "templates/level.json: components[2].humans[0].humanEntityPrefab: the template "
             "\"templates/human_player.json\" holds no GameObjectEntity, which play takes from "
             "it"},
        Slip{"DeathWithoutBinding", "templates/parts/death_effect.json",
             R"({"type": "GameObjectEntity"}, )", "",
             "templates/level.json: components[2].humans[0].deathEffectEntityPrefab: the template "
             "\"templates/death_effect_player.json\" holds no GameObjectEntity"},
        Slip{"BridgeWithoutBinding", "templates/bridge.json", R"({"type": "GameObjectEntity"},)",
             "",
             "templates/level.json: components[2].bridgeEntityPrefab: the template "
             "\"templates/bridge.json\" holds no GameObjectEntity"},
        Slip{"BridgeWithoutBridge", "templates/bridge.json",
             R"({"type": "BridgeSerialized", "lineRenderer": "."},)", "",
             "templates/level.json: components[2].bridgeEntityPrefab: the template "
             "\"templates/bridge.json\" holds no BridgeSerialized"},
        Slip{"BurstWithoutBinding", "templates/hit_effect.json",
             R"({"type": "GameObjectEntity"}, )", "",
             "templates/level.json: components[2].bridgeHitEffectPrefab: the template "
             "\"templates/hit_effect.json\" holds no GameObjectEntity"},
        Slip{"BurstThatNeverEnds", "templates/hit_effect.json",
             R"({"type": "DestroyLaterSerialized", "lifeTime": 0.45})",
             R"({"type": "DestroyLaterSerialized", "lifeTime": 0.45, "add": false})",
             "templates/level.json: components[2].bridgeHitEffectPrefab: the template "
             "\"templates/hit_effect.json\" holds nothing on its root that is switched on and "
             "destroys its object, while play places it again and again and leaves each copy to "
             "end itself: the DestroyLaterSerialized on \"HitEffect\" has \"add\": false"},
        Slip{"SharedTemplatesSwitchedOff", "templates/level.json",
             R"({"type": "PrefabReferences",)", R"({"type": "PrefabReferences", "enabled": false,)",
             "templates/level.json: components[0].prefabReferences: the PrefabReferences on "
             "\"Level\" has \"enabled\": false, and play needs it switched on"},
        Slip{"HumanThatIsALevel", "templates/human_player.json", R"("components": [)",
             R"("components": [{"type": "LevelController", "prefabReferences": "."},
                               {prefabReferences},)",
             "templates/level.json: components[2]: humans[0].humanEntityPrefab gives the template "
             "\"templates/human_player.json\", which holds a LevelController, which remakes the "
             "scene: play may place no such template"},
        Slip{"GateWithoutSign", "templates/gate.json", R"("numberText": "Sign/Number")",
             R"("numberText": null)",
             "scenes/levels/06.json: objects[4].components[0].numberText: must not be null",
             "scenes/levels/06.json"},
        Slip{"SettingsPopupThatCannotClose", "templates/ui/settings_popup.json",
             R"({"type": "AnimatorSerialized", "animator": "."},)", "",
             "templates/ui/hud.json: children[2].components[3].popupPrefab: the template "
             "\"templates/ui/settings_popup.json\" holds no AnimatorSerialized"},
        Slip{"ToggleWithoutKnob", "templates/ui/toggle.json", R"("knob": "Bar/Knob")",
             R"("knob": null)", "templates/ui/toggle.json: components[5].knob: must not be null"},
        // Placed once per tower, but again by each remake.
        Slip{"FlagThatIsALevel", "templates/parts/flag.json", R"("components": [)",
             R"("components": [{"type": "LevelController", "prefabReferences": "."},
                               {prefabReferences},)",
             "scenes/levels/01.json: objects[2].components[0]: flagPrefab gives the template "
             "\"templates/parts/flag.json\", which holds a LevelController, which remakes the "
             "scene"},
        Slip{"SettingsPopupThatPreloads", "templates/ui/settings_popup.json",
             R"({"type": "AnimatorSerialized", "animator": "."},)",
             R"({"type": "AnimatorSerialized", "animator": "."}, {"type": "Preload"},)",
             "templates/ui/settings_popup.json: components[3]: this Preload loads another scene as "
             "it starts: only the objects of a scene's own file may hold one, never a template"},
        Slip{"RestartWithoutButton", "templates/ui/hud.json",
             R"({"type": "ButtonSerialized", "buttons": ["."]},)",
             R"({"type": "ButtonSerialized", "buttons": [null]},)",
             "templates/ui/hud.json: children[1].components[2].buttons[0]: must not be null"},
        Slip{"LevelNumberWithoutText", "templates/ui/hud.json",
             R"({"type": "TextSerialized", "crispUIText": "."},)", R"({"type": "TextSerialized"},)",
             "templates/ui/hud.json: children[0].children[1].components[3].crispUIText: text, "
             "crispText, crispUIText are all null, and play follows the first that is set"},
        // A button, a toggle or a text that nothing takes does nothing.
        Slip{"RestartNotAdded", "templates/ui/hud.json", R"({"type": "RestartButtonSerialized"})",
             R"({"type": "RestartButtonSerialized", "add": false})",
             "templates/ui/hud.json: children[1].components[2]: the object \"Restart\" holds no "
             "component that takes the button's clicks that is switched on, to which this "
             "ButtonSerialized gives them: the RestartButtonSerialized on \"Restart\" has "
             "\"add\": false, in the scene at scenes/levels/01.json: objects[0]"},
        Slip{"SoundToggleNotAdded", "templates/ui/settings_popup.json",
             R"({"type": "SoundToggleSerialized"})",
             R"({"type": "SoundToggleSerialized", "add": false})",
             "templates/ui/toggle.json: components[5]: the object \"Sound\" holds no component "
             "that takes the toggle's changes that is switched on, to which this ToggleSerialized "
             "gives them: the SoundToggleSerialized on \"Sound\" has \"add\": false"},
        Slip{"LevelNumberNotAdded", "templates/ui/hud.json", R"({"type": "LevelNoSerialized"})",
             R"({"type": "LevelNoSerialized", "add": false})",
             "templates/ui/hud.json: children[0].children[1].components[3]: the object \"Number\" "
             "holds no component that writes the text that is switched on"},
        Slip{"LevelNumberInAWorldText", "templates/ui/hud.json",
             R"({"type": "TextSerialized", "crispUIText": "."})",
             R"({"type": "TextSerialized", "text": "."})",
             "templates/ui/hud.json: children[0].children[1].components[4]: the object \"Number\" "
             "holds no TextSerialized whose first field that is set is crispUIText, which this "
             "LevelNoSerialized takes from it"},
        Slip{"LevelNumberUnseen", "templates/ui/hud.json", R"({"type": "UiText", "fontSize": 76})",
             R"({"type": "UiText", "fontSize": 76, "enabled": false})",
             "templates/ui/hud.json: children[0].children[1].components[3].crispUIText: the UiText "
             "on \"Number\" has \"enabled\": false, and play needs it switched on"},
        Slip{"ContactsWithoutBody", "scenes/levels/01.json", R"("objects": [)",
             R"("objects": [{"components": [{"type": "GameObjectEntity"},
                                            {"type": "CollisionListenerSerialized"}]},)",
             "scenes/levels/01.json: objects[0].components[1].rigidBody: must not be null"},
        Slip{"TowerBelowTheBakedModel", "scenes/levels/01.json",
             R"("children": [{"name": "Camera",)",
             R"("children": [{"name": "Crowd", "children": [{"name": "Idle", "children": [
                 {"template": "templates/tower_1.json", "position": [3, 0, 0]}]}]},
                 {"name": "Camera",)",
             "templates/parts/tower.json: components[0]: play destroys the object \"Idle\", with "
             "all "
             "below it, as templates/level.json: children[3].components[0].animations[0].animator "
             "says, and so this GameObjectEntity too, in the scene at scenes/levels/01.json: "
             "objects[0]"},
        Slip{"GroundBelowTheBakedModel", "scenes/levels/01.json",
             R"("children": [{"name": "Camera",)",
             R"("children": [{"name": "Crowd", "children": [{"name": "Idle", "children": [
                 {"name": "G"}]}]}, {"name": "Camera",)",
             "scenes/levels/01.json: objects[2].components[0].groundTransform: play destroys the "
             "object \"G\", below \"Idle\", as templates/level.json",
             "scenes/levels/01.json", R"("side": "Player",)",
             R"("side": "Player", "groundTransform": "/Level/Crowd/Idle/G",)"},
        Slip{"GroundThatPlayDestroys", "scenes/levels/01.json", R"("objects": [)",
             R"("objects": [{"name": "Doomed", "components": [{"type": "GameObjectEntity"},
                 {"type": "DestroyLaterSerialized", "lifeTime": 1}]},)",
             "scenes/levels/01.json: objects[3].components[0].groundTransform: play destroys the "
             "object \"Doomed\" as its DestroyLaterSerialized says, but follows this field after",
             "scenes/levels/01.json", R"("side": "Player",)",
             R"("side": "Player", "groundTransform": "/Doomed",)"},
        Slip{"CrowdSwitchedOffInTheScene", "scenes/levels/01.json",
             R"("children": [{"name": "Camera",)",
             R"("children": [{"name": "Crowd", "active": false}, {"name": "Camera",)",
             "templates/level.json: components[0]: the scene holds no AnimationMeshGenerator that "
             "is switched on, which this LevelController looks for in it: the one on \"Crowd\", "
             "which has \"active\": false, in the scene at scenes/levels/01.json: objects[0]"},
        Slip{"CrowdStateMisspelt", "templates/level.json", R"("animationStateName": "Idle")",
             R"("animationStateName": "Idel")",
             "templates/level.json: children[3].components[0]: animations[0].animationStateName: "
             "the animator of \"Idle\" has no state \"Idel\""},
        Slip{"GateWithoutBinding", "templates/gate.json", R"({"type": "GameObjectEntity"},)", "",
             "scenes/levels/06.json: objects[4].components[0]: the object \"Gate\" holds no "
             "GameObjectEntity, "
             "which this MultiplicationSerialized takes from it",
             "scenes/levels/06.json"},
        Slip{"GateWithoutTrigger", "templates/gate.json", R"({"type": "TriggerSerialized"},)", "",
             "scenes/levels/06.json: objects[4].components[0]: the object \"Gate\" holds no "
             "TriggerSerialized",
             "scenes/levels/06.json"},
        Slip{"HumanThatDestroysItself", "templates/human_player.json",
             R"({"type": "HumanSerialized", "side": "Player"},)",
             R"({"type": "HumanSerialized", "side": "Player"},
                {"type": "DestroyLaterSerialized", "lifeTime": 1},)",
             "templates/level.json: components[2].humans[0].humanEntityPrefab: the template "
             "\"templates/human_player.json\" holds a DestroyLaterSerialized on \"Human\", which "
             "destroys its object, while play keeps and follows what it places"},
        Slip{"PoleThatDestroysItself", "templates/parts/pole_3.json",
             R"({"type": "CylinderCollider", "radius": 1.75})",
             R"({"type": "CylinderCollider", "radius": 1.75}, {"type": "GameObjectEntity"},
                {"type": "DestroyLaterSerialized", "lifeTime": 1})",
             "scenes/levels/01.json: objects[2].components[0].polePrefabs[0]: the template "
             "\"templates/parts/pole_3.json\" holds a DestroyLaterSerialized"},
        Slip{"HumanNotAdded", "templates/human_player.json",
             R"({"type": "HumanSerialized", "side": "Player"})",
             R"({"type": "HumanSerialized", "side": "Player", "add": false})",
             "templates/level.json: components[2].humans[0].humanEntityPrefab: the template "
             "\"templates/human_player.json\" holds no HumanSerialized that is switched on, which "
             "play takes from it: the one on \"Human\" has \"add\": false"},
        Slip{"HumanColliderSwitchedOff", "templates/parts/human.json",
             R"({"type": "CapsuleCollider",)", R"({"type": "CapsuleCollider", "enabled": false,)",
             "templates/level.json: components[2].humans[0].humanEntityPrefab: the template "
             "\"templates/human_player.json\" holds no Collider that is switched on, which play "
             "takes from it: the CapsuleCollider on \"Human\" has \"enabled\": false"},
        Slip{"HumanOfAnotherSide", "templates/human_player.json", R"("side": "Player")",
             R"("side": "Enemy")",
             "templates/level.json: components[2]: humans[0].humanEntityPrefab makes humans of the "
             "side Enemy, where this entry is for the side Player"},
        Slip{"NavigationAreaSwitchedOff", "templates/level.json", R"({"type": "NavArea",)",
             R"({"type": "NavArea", "enabled": false,)",
             "templates/level.json: components[0]: the scene holds no NavArea that is switched on, "
             "which this LevelController looks for in it: the one on \"Navigation\" has "
             "\"enabled\": false, in the scene at scenes/levels/01.json: objects[0]"},
        Slip{"BridgeSwitchedOff", "templates/bridge.json",
             R"({"type": "BridgeSerialized", "lineRenderer": "."})",
             R"({"type": "BridgeSerialized", "enabled": false, "lineRenderer": "."})",
             "templates/level.json: components[2].bridgeEntityPrefab: the template "
             "\"templates/bridge.json\" holds no BridgeSerialized that is switched on, which play "
             "takes from it: the one on \"Bridge\" has \"enabled\": false"},
        Slip{"BridgeLineSwitchedOff", "templates/bridge.json", R"({"type": "LineRenderer",)",
             R"({"type": "LineRenderer", "enabled": false,)",
             "templates/bridge.json: components[1].lineRenderer: the LineRenderer on \"Bridge\" "
             "has \"enabled\": false, and play needs it switched on"},
        Slip{"SettingsPopupUnseen", "templates/ui/settings_popup.json",
             R"({"type": "Canvas", "sortingOrder": 1})",
             R"({"type": "Canvas", "sortingOrder": 1, "enabled": false})",
             "templates/ui/hud.json: children[2].components[3].popupPrefab: the template "
             "\"templates/ui/settings_popup.json\" holds no Canvas that is switched on, which play "
             "takes from it: the one on \"SettingsPopup\" has \"enabled\": false"},
        Slip{"WinPopupBindingSwitchedOff", "templates/ui/level_complete_popup.json",
             R"("template": "templates/ui/popup.json",)",
             R"("template": "templates/ui/popup.json",
                "components": [{"type": "GameObjectEntity", "enabled": false}],)",
             "templates/level.json: components[2].levelCompletePopupPrefab: the template "
             "\"templates/ui/level_complete_popup.json\" holds no GameObjectEntity on it or below "
             "it that is switched on, which play takes from it: the one on \"LevelCompletePopup\" "
             "has \"enabled\": false"},
        Slip{"WinPopupWithoutContinue", "templates/ui/level_complete_popup.json",
             R"({"type": "ContinueButtonSerialized"})",
             R"({"type": "ContinueButtonSerialized", "add": false})",
             "templates/level.json: components[2].levelCompletePopupPrefab: the template "
             "\"templates/ui/level_complete_popup.json\" holds no ContinueButtonSerialized on it "
             "or below it that is switched on, which play takes from it: the one on \"Continue\" "
             "has \"add\": false"},
        Slip{"SettingsPopupWithoutButtons", "templates/ui/settings_popup.json",
             R"("buttons": ["Panel/Close", "Shade"])", R"("buttons": [])",
             "templates/ui/settings_popup.json: components[3].buttons: must hold at least one "
             "entry, as play needs one"},
        Slip{"GateTriggerSwitchedOff", "templates/gate.json",
             R"({"type": "CylinderCollider", "isTrigger": true,)",
             R"({"type": "CylinderCollider", "enabled": false, "isTrigger": true,)",
             "templates/gate.json: components[2]: the object \"Gate\" holds no Collider that is a "
             "trigger on it or below it that is switched on, which this TriggerSerialized takes "
             "from it: the CylinderCollider on \"Gate\" has \"enabled\": false, in the scene at "
             "scenes/levels/06.json: objects[4]",
             "scenes/levels/06.json"},
        Slip{"ControllerSwitchedOff", "templates/level.json",
             R"({"type": "LevelController", "prefabReferences": "."})",
             R"({"type": "LevelController", "enabled": false, "prefabReferences": "."})",
             "templates/level.json: components[0]: this LevelController on \"Level\" has "
             "\"enabled\": false, and so never remakes the scene, which play needs it to, in the "
             "scene at scenes/levels/01.json: objects[0]"},
        Slip{"EveryTowerSwitchedOff", "templates/parts/tower.json", R"("layer": "HumanGenerator",)",
             R"("layer": "HumanGenerator", "active": false,)",
             "templates/level.json: components[0]: the scene holds no HumanGeneratorSerialized of "
             "the side Player that is switched on, which this LevelController looks for in it: the "
             "one on \"Tower\" of scenes/levels/01.json: objects[2], which has \"active\": false"},
        // Either side without a tower decides the level at once.
        Slip{"EnemysOneTowerNotAdded", "scenes/levels/01.json",
             R"("side": "Enemy", "maxHeight": 1, "nHumans": 3})",
             R"("side": "Enemy", "maxHeight": 1, "nHumans": 3, "add": false})",
             "templates/level.json: components[0]: the scene holds no HumanGeneratorSerialized of "
             "the side Enemy that is switched on, which this LevelController looks for in it: the "
             "one on \"Tower\" of scenes/levels/01.json: objects[3] has \"add\": false, in the "
             "scene at scenes/levels/01.json: objects[0]"},
        Slip{"NoTowerOfThePlayer", "scenes/levels/01.json", R"("side": "Player",)",
             R"("side": "Natural",)",
             "templates/level.json: components[0]: the scene holds no HumanGeneratorSerialized of "
             "the side Player on an active object, which this LevelController looks for in it, in "
             "the scene at scenes/levels/01.json: objects[0]"},
        Slip{"GateNotAdded", "scenes/levels/06.json",
             R"({"type": "MultiplicationSerialized", "multiplier": 3})",
             R"({"type": "MultiplicationSerialized", "multiplier": 3, "add": false})",
             "templates/gate.json: components[2]: the object \"Gate\" holds no component that "
             "takes the trigger's entries that is switched on, to which this TriggerSerialized "
             "gives them: the MultiplicationSerialized on \"Gate\" has \"add\": false, in the "
             "scene at scenes/levels/06.json: objects[4]",
             "scenes/levels/06.json"},
        // What destroys the tower itself takes its generator with it.
        Slip{"TowerThatDestroysItself", "templates/parts/tower.json",
             R"({"type": "NavObstacle", "clearance": 0.3})",
             R"({"type": "NavObstacle", "clearance": 0.3},
                {"type": "DestroyLaterSerialized", "lifeTime": 40})",
             "scenes/levels/01.json: objects[2].components[0]: play destroys the object \"Tower\", "
             "with all below it, as its DestroyLaterSerialized says, and so this "
             "HumanGeneratorSerialized too"},
        Slip{
            "TowerThatLeavesTheScreen", "templates/parts/tower.json",
            R"({"type": "NavObstacle", "clearance": 0.3})",
            R"({"type": "NavObstacle", "clearance": 0.3}, {"type": "DestroyOutOfScreenSerialized"})",
            "scenes/levels/01.json: objects[2].components[0]: play destroys the object \"Tower\", "
            "with all below it, as its DestroyOutOfScreenSerialized says"},
        Slip{"CameraThatDestroysItself", "templates/level.json", R"({"type": "Camera",)",
             R"({"type": "GameObjectEntity"}, {"type": "DestroyLaterSerialized", "lifeTime": 40},
                {"type": "Camera",)",
             "templates/level.json: components[0]: play destroys the object \"Camera\" as its "
             "DestroyLaterSerialized says, but this LevelController takes the Camera there after"},
        Slip{"PreloadAmongTheLevelsObjects", "scenes/levels/01.json", R"("objects": [)",
             R"("objects": [{"components": [{"type": "Preload"}]},)",
             "scenes/levels/01.json: objects[0].components[0]: this Preload loads another scene as "
             "it starts, and the LevelController on \"Level\" remakes this one"},
        Slip{"TowerThatPreloads", "templates/parts/tower.json",
             R"({"type": "NavObstacle", "clearance": 0.3})",
             R"({"type": "NavObstacle", "clearance": 0.3}, {"type": "Preload"})",
             "templates/parts/tower.json: components[4]: this Preload loads another scene as it "
             "starts: only the objects of a scene's own file may hold one, never a template"},
        Slip{"CameraSwitchedOff", "scenes/levels/01.json",
             R"({"name": "Camera", "components": [{"type": "Camera",)",
             R"({"name": "Camera", "active": false, "components": [{"type": "Camera",)",
             "templates/level.json: components[0]: the scene holds no Camera that is switched on, "
             "which this LevelController looks for in it: the one on \"Camera\", which has "
             "\"active\": false, in the scene at scenes/levels/01.json: objects[0]"}),
    [](const testing::TestParamInfo<Slip>& info) { return std::string(info.param.name); });

// Plays the same hit effect twice. The drops shrink as a burst runs, so a copy taken back into use
// without a reset would start with drops that are already tiny.
TEST_F(TemplatesTest, ABurstStartsAfreshWhenItIsTakenFromThePool) {
    // The first two towers both belong to the Player and are the ends of the bridge that sets off
    // the burst. The Enemy tower keeps the level from being decided at once.
    Start({{{Player, {0, -8}, 1}, {Player, {0, 0}}, {Enemy, {0, 12}}}});
    // Runs one burst from its start to its end and returns the drop it watched, so that the caller
    // can tell whether two bursts used the same object.
    const auto playBurst = [&] {
        DrawBridge(0, 1);
        // Waits for the effect to appear, as it does not follow the input at once. The expectation
        // reports a wait that ended without it.
        EXPECT_TRUE(RunUntil([&] { return bool(Find("HitEffect")); }));
        // A few frames let the burst begin to move while it is still close to its start, so the
        // size read below is that of a fresh burst.
        RunFrames(3);
        // The reference is taken while the effect can still be found by name, because the drop is
        // needed again after the effect has gone from the scene.
        const Ref<Transform> drop = Find("HitEffect")->GetTransform().Find("Burst/Root/Drop0");
        // This is the check that a reused burst without a reset would fail: the drop was below 0.1
        // when the first burst ended and has to be above 0.8 again here.
        EXPECT_GT(drop->LocalScale().x, 0.8f);
        EXPECT_TRUE(RunUntil([&] { return !Find("HitEffect"); }));
        // Read after the effect has left the scene, through the reference kept from before. It
        // shows that the drop really was left shrunk, without which the check on the next burst's
        // size would prove nothing.
        EXPECT_LT(drop->LocalScale().x, 0.1f);
        return drop;
    };

    const Ref<Transform> first = playBurst();
    // The same Transform must come back, which shows that the second burst came from the pool. A
    // newly made copy would start at full size anyway and would hide a missing reset.
    EXPECT_EQ(playBurst(), first);
}

} // namespace
} // namespace VemorGame
