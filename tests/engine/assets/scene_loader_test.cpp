/*
 * Loads scenes from JSON texts and temporary asset files, then looks objects up by path and
 * compares them with what the files say. Gadget is the probe component: its described fields cover
 * the kinds of value a file can give, while its live count, its log lines and the partner size it
 * notes reveal when callbacks ran and what was left behind. The fixture registers Gadget and
 * writes tower.json, which most tests use as a template. The final test runs a table of faulty
 * inputs against a scene that has to survive each of them.
 */
#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "support/authoring_test.h"

#include <fmt/core.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

// A record nested in Gadget. It describes its own fields, so an override can give one of them and
// inherit the other: turns 9 over the tower's pace 5 and turns 6 yields 5 and 9.
struct Tuning {
    float pace = 1.0f;
    int turns = 1;

    void Describe(Fields& fields) {
        fields("pace", pace);
        fields("turns", turns);
    }
};

class Gadget final : public Behaviour {
public:
    // Counts every Gadget constructed and not yet destroyed, including those inside loaded
    // templates, so a leaked draft shows up as well as a leaked scene object.
    static inline int alive = 0;

    int size = 0;
    Color tint;
    Tuning tuning;
    std::vector<int> steps;
    Ref<Object> target;
    Ref<Gadget> partner;
    Template spawn;
    Asset<Material> material;
    Asset<Mesh> mesh;
    int partnerSizeWhenValidated = 0;

    Gadget() { ++alive; }
    ~Gadget() override { --alive; }

    void Describe(Fields& fields) override {
        fields("size", size);
        fields("tint", tint);
        fields("tuning", tuning);
        fields("steps", steps);
        fields("target", target);
        fields("partner", partner);
        fields("spawn", spawn);
        fields("material", material);
        fields("mesh", mesh);
    }
    // Runs before the fields are read, so 7 survives exactly when the file gives no size.
    void OnReset() override { size = 7; }
    // A throw from here has to come out as a load error that carries this message; the fault table
    // does that with size -1.
    void OnValidate() override {
        if (size < 0) {
            throw ArgumentError("the size is negative");
        }
        // Notes the partner's size at this moment. A partner whose fields were still unread would
        // show its reset value 7 instead of the size in the file.
        partnerSizeWhenValidated = partner ? partner->size : 0;
    }
    // Logs creation in the scene. Gadgets in templates are constructed but leave no such line,
    // which lets a test tell drafts from live objects.
    void OnCreate() override { Log::Info("create " + Owner().Name()); }
    void OnDestroy() override { Log::Info("destroy " + Owner().Name()); }
};

// Builds the JSON of one object with one Gadget. The fields go in as raw JSON text, so callers
// write the quotes themselves and pass at least one field, since a comma precedes them. Doubled
// braces are how fmt writes a single one.
std::string WithGadget(const std::string& fields, const std::string& name = "Thing") {
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "Gadget", {}}}]}})", name,
                       fields);
}

class SceneLoaderTest : public Testing::AuthoringTest {
protected:
    SceneLoaderTest() {
        runtime.Components().Add<Gadget>();
        // The // inside the text belongs to the JSON, so each use of the tower also covers
        // comments in files. The paths start at "/", which in a template means its own root:
        // Flag's partner is the Gadget of the Tower it hangs under.
        tempAssets.Write("tower.json", R"({
            "name": "Tower", "position": [1, 2, 3], "scale": 2, // a comment
            "components": [{"type": "Gadget", "size": 3, "tuning": {"pace": 5, "turns": 6},
                            "steps": [1, 2, 3], "target": "/Pole/Flag"}],
            "children": [{"name": "Pole", "children": [
                {"name": "Flag", "components": [{"type": "Gadget", "partner": "/"}]}]}]})");
    }

    Gadget& GadgetAt(const std::string& path) { return *ObjectAt(path).GetComponent<Gadget>(); }
};

TEST_F(SceneLoaderTest, OverridesChangeOnlyWhatTheyGive) {
    // The middle of three layers: the tower gives the values, this file changes turns, enabled and
    // the rotation, and the scene below overrides both.
    tempAssets.Write("tall.json", R"({"template": "tower.json", "rotation": [0, 90, 0],
        "components": [{"type": "Gadget", "tuning": {"turns": 9}, "enabled": false}]})");
    // The first Gadget record is laid over the inherited Gadget, and the second finds none left to
    // match and adds another. Children match by name: Pole is the inherited one, Door is new,
    // which makes two.
    ASSERT_TRUE(LoadObjects(R"(
        {"name": "Tall", "template": "tall.json", "position": [4, 0, 0],
         "components": [{"type": "Gadget", "steps": [8], "tint": "#ff000080"},
                        {"type": "Gadget", "size": 11}],
         "children": [{"name": "Pole", "active": false}, {"name": "Door"}]},
        {"template": "tower.json"})"));

    const Transform& pose = ObjectAt("Tall").GetTransform();
    EXPECT_EQ(pose.Position(), Vec3(4, 0, 0));
    // A turn of 90 degrees about the y axis takes forward to the right.
    EXPECT_THAT(pose.Forward(), IsNear(Axis::Right));
    EXPECT_EQ(pose.LocalScale(), Vec3(2));
    EXPECT_EQ(pose.Children().size(), 2u);
    // Flag itself was not switched off; it is inactive because its parent Pole is.
    EXPECT_FALSE(ObjectAt("Tall/Pole/Flag").IsActive());

    const std::vector<Ref<Gadget>> gadgets = ObjectAt("Tall").GetComponents<Gadget>();
    ASSERT_EQ(gadgets.size(), 2u);
    EXPECT_FALSE(gadgets[0]->IsEnabled());
    EXPECT_EQ(gadgets[0]->size, 3);
    EXPECT_EQ(gadgets[0]->tuning.pace, 5.0f);
    EXPECT_EQ(gadgets[0]->tuning.turns, 9);
    // A list is replaced as a whole, unlike a record: [8] leaves nothing of [1, 2, 3].
    EXPECT_THAT(gadgets[0]->steps, ElementsAre(8));
    EXPECT_THAT(gadgets[0]->tint, IsNear(Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(gadgets[1]->size, 11);
    // The second tower still has the turns of its file, so overriding one instance did not write
    // into the shared template.
    EXPECT_EQ(GadgetAt("Tower").tuning.turns, 6);
}

TEST_F(SceneLoaderTest, ReferencesResolveInTheFileThatWroteThem) {
    ASSERT_TRUE(LoadObjects(R"(
        {"name": "A", "template": "tower.json"},
        {"name": "B", "template": "tower.json",
         "components": [{"type": "Gadget", "target": "/Pole", "partner": "../A/Pole/Flag"}]},
        {"name": "Pole", "components": [{"type": "Gadget", "target": "."}]})"));

    // "/Pole/Flag" was written in tower.json and starts at this instance's root, even though the
    // scene has a root called Pole too.
    EXPECT_EQ(GadgetAt("A").target.Get(), &ObjectAt("A/Pole/Flag"));
    // The same leading slash written in the scene starts at the scene's roots, so this is the
    // outer Pole and not B's child.
    EXPECT_EQ(GadgetAt("B").target.Get(), &ObjectAt("Pole"));
    EXPECT_EQ(GadgetAt("B").partner.Get(), &GadgetAt("A/Pole/Flag"));
    EXPECT_EQ(GadgetAt("B/Pole/Flag").partner.Get(), &GadgetAt("B"));
    EXPECT_EQ(GadgetAt("Pole").target.Get(), &ObjectAt("Pole"));
}

TEST_F(SceneLoaderTest, ResetsBeforeReadingAndValidatesAfterTheWholeFile) {
    // First points at an object that comes after it, which can be resolved only once the whole
    // list has been read.
    ASSERT_TRUE(LoadObjects(WithGadget(R"("partner": "/Later")", "First") + "," +
                            WithGadget(R"("size": 2)", "Later")));
    EXPECT_EQ(GadgetAt("First").size, 7);
    EXPECT_EQ(GadgetAt("First").partnerSizeWhenValidated, 2);
}

TEST_F(SceneLoaderTest, TemplatesAreSharedDraftsThatMayPointAtEachOther) {
    tempAssets.Write("hen.json", WithGadget(R"("spawn": "egg.json")", "Hen"));
    // The detour through nest/.. has to lead to the same template as plain "hen.json"; otherwise
    // the comparisons below would meet two different hens.
    tempAssets.Write("egg.json", WithGadget(R"("spawn": "nest/../hen.json")", "Egg"));
    ASSERT_TRUE(LoadObjects(R"({"template": "hen.json"})"));

    const Template egg = GadgetAt("Hen").spawn;
    const Template hen = egg->GetComponent<Gadget>()->spawn;
    EXPECT_EQ(hen, store.LoadTemplate("hen.json"));
    EXPECT_EQ(hen->GetComponent<Gadget>()->spawn, egg);
    // One line only: loading the two templates created nothing in the scene.
    EXPECT_THAT(log.infos, ElementsAre("create Hen"));

    scene.Clear();
    EXPECT_TRUE(store.LoadTemplate("hen.json"));
}

TEST_F(SceneLoaderTest, ReloadingGivesFreshObjectsAndKeepsNoOldOnes) {
    const std::string level =
        R"({"template": "tower.json"},)" + WithGadget(R"("spawn": "tower.json")");
    int aliveAtFirst = 0;
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(LoadObjects(level));
        RunFrames();
        // Reads 3 and leaves 99 behind. If the next round reused this object or the change had
        // reached the template, it would find 99.
        ASSERT_EQ(std::exchange(GadgetAt("Tower").size, 99), 3);
        // The first round sets the measure, as it already includes the template's own Gadgets; 199
        // further loads must not raise it.
        aliveAtFirst = round == 0 ? Gadget::alive : aliveAtFirst;
    }
    EXPECT_EQ(Gadget::alive, aliveAtFirst);
}

TEST_F(SceneLoaderTest, AnAsyncLoadSwapsTheScenesAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(LoadObjects(WithGadget(R"("size": 1)", "Old")));
    tempAssets.Write("next.json", R"({"objects": [)" + WithGadget(R"("size": 1)", "New") + "]}");
    loader.beforeAdmission.Add(
        [](std::span<const Ref<Object>> roots) { Log::Info("admit " + roots[0]->Name()); });

    const SceneLoad good = loader.LoadAsync("next.json");
    const SceneLoad bad = loader.LoadAsync("missing.json");
    // Loading has merely been requested here. The scenes are exchanged when a frame begins, so Old
    // is still in place.
    EXPECT_FALSE(good.IsDone());
    RunFrames();

    EXPECT_TRUE(good.IsDone() && bad.IsDone());
    // The order is the point: the old scene is gone before the hook sees the new roots, and the
    // hook runs before OnCreate of the new objects. The failed second load undoes none of this.
    EXPECT_THAT(log.infos, ElementsAre("create Old", "destroy Old", "admit New", "create New"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("missing.json: no such file"));
    EXPECT_EQ(loader.ScenePath(), "next.json");
}

TEST_F(SceneLoaderTest, EachFaultGivesOneErrorWithItsPlaceAndChangesNothing) {
    tempAssets.Write("ping.json", R"({"children": [{"template": "pong.json"}]})");
    tempAssets.Write("pong.json", R"({"template": "./ping.json"})");
    tempAssets.Write("escapes.json", WithGadget(R"("target": "../Thing")"));
    tempAssets.Write("carrier.json", WithGadget(R"("spawn": "escapes.json")"));
    tempAssets.Write("paint.json", R"({"blend": "add"})");
    // Each file holds the next one twice, and the last is empty. From bomb0 the chain is 200 files
    // deep and meets the limit on nesting. From bomb160 it is just 39 steps deep but would double
    // to 2^39 objects, so it meets the limit on size.
    for (int i = 0; i < 200; ++i) {
        const std::string next = fmt::format(R"({{"template": "bomb{}.json"}})", i + 1);
        tempAssets.Write(fmt::format("bomb{}.json", i),
                         i == 199 ? "{}" : fmt::format(R"({{"children": [{0}, {0}]}})", next));
    }

    // The text of a case follows a valid tower in the list, hence the index 1 in the places. That
    // tower also makes "/Tower" ambiguous in the case that adds a second one. The numbers lie just
    // past what fits: 2147483648 is one more than a 32-bit int holds, and 1e39 is beyond a float
    // though not a double.
    const struct {
        std::string objects, place, problem;
    } cases[]{
        {"\n{,}", "scene.json: ", "line 2"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "scene.json: ", "nest"},
        {R"({"scale": 1e999})", "scene.json: ", "1e999"},
        {R"({"position": [0, 1e39, 0]})", "objects[1].position[1]: ", "fits a float"},
        {R"({"position": [0, 1]})", "objects[1].position: ", "3 numbers"},
        {"3", "scene.json: objects[1]: ", "expected a record"},
        {R"({"childs": []})", "objects[1].childs: ", "unknown field"},
        {R"({"layer": "Sky"})", "objects[1].layer: ", "unknown layer"},
        {R"({"components": [{}]})", "components[0]: ", "\"type\" is missing"},
        {R"({"components": [{"type": "Gizmo"}]})", "components[0].type: ", "\"Gizmo\""},
        {WithGadget(R"("tuning": {"pase": 1})"), "components[0].tuning.pase: ", "pace, turns"},
        {WithGadget(R"("steps": [1, 2.5])"), "steps[1]: ", "whole number"},
        {WithGadget(R"("size": 2147483648)"), "size: ", "whole number"},
        {WithGadget(R"("tint": "#12345g")"), "tint: ", "colour"},
        {WithGadget(R"("size": -1)"), "objects[1].components[0]: ", "the size is negative"},
        {WithGadget(R"("target": "Arm")"), "target: ", "no object named \"Arm\""},
        {WithGadget(R"("target": "..")"), "target: ", "names no object"},
        {WithGadget(R"("target": "/Tower")", "Tower"), "target: ", "several objects"},
        {WithGadget(R"("partner": "/Tower/Pole")"), "partner: ", "has no Gadget"},
        {WithGadget(R"("material": "paint.json")"), "material: paint.json: blend: ", "opaque"},
        {WithGadget(R"("mesh": {})"), "mesh: ", "cannot be written in JSON"},
        {WithGadget(R"("spawn": "carrier.json")"),
         "escapes.json: components[0].target: ", "leads out of the file"},
        {R"({"template": "nowhere.json"})", "objects[1].template: nowhere.json", "no such file"},
        {R"({"template": "a/../../tower.json"})", "template: ", "inside the assets folder"},
        {R"({"template": "/etc/passwd"})", "template: ", "inside the assets folder"},
        {R"({"template": "ping.json"})", "pong.json: template: ", "contains itself"},
        {R"({"template": "bomb0.json"})", "bomb", "nest more than"},
        {R"({"template": "bomb160.json"})", "bomb", "too large"},
    };

    ASSERT_TRUE(LoadObjects(WithGadget(R"("size": 5)", "Old")));
    for (const auto& [objects, place, problem] : cases) {
        // Cut short because the case of nested brackets is 200,000 characters long.
        SCOPED_TRACE(objects.substr(0, 100));
        EXPECT_FALSE(LoadObjects(R"({"template": "tower.json"},)" + objects));
        // ElementsAre with a single matcher demands exactly one error, and that one must contain
        // both the place and the problem.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(place), HasSubstr(problem))));
        RunFrames();
        // The one left is Old's. Neither the valid tower in front of the fault nor a template read
        // on the way may linger.
        ASSERT_EQ(Gadget::alive, 1);
        ASSERT_TRUE(GadgetAt("Old").IsLive());
    }
}

} // namespace
} // namespace Engine
