#include "support/authoring_test.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using testing::ElementsAre;

class Marker final : public Behaviour {};

/// Remakes nothing here; it only says that it would.
class Remaker final : public Behaviour {
public:
    static constexpr bool RemakesTheScene = true;
};

/// Play would destroy its object with all below it.
class Mortal final : public Behaviour {
public:
    static constexpr bool DestroysItsObject = true;
};

struct Part {
    Ref<Marker> marker;

    void Describe(Fields& fields) { fields("marker", marker).NotNull(); }
};

/// Declares one of each kind of demand.
class Holder final : public Behaviour {
public:
    Ref<Object> target;
    Template spawn;
    std::vector<Template> spawns;
    std::vector<Part> parts;
    Ref<Object> doomed;
    Ref<Object> started;
    Template kept;

    void Describe(Fields& fields) override {
        fields("target", target).NotNull();
        fields("spawn", spawn).Holding<Marker>();
        fields("spawns", spawns).HoldingBelow<Marker>();
        fields("parts", parts);
        fields("doomed", doomed).DestroyedByPlay();
        fields("started", started).Active();
        fields("kept", kept).Lasting();
    }
};

/// Follows the first of its two references that is set, and takes a Marker from its own object.
class Paired final : public Behaviour {
public:
    Ref<Object> first, second;

    void Describe(Fields& fields) override {
        fields("first", first);
        fields("second", second);
        fields.OneOf({"first", "second"});
        fields.Beside<Marker>();
    }
};

class Seeker final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields.Finds<Marker>(); }
};

/// Places its template again and again, as the default of TimesPlaced says.
class Spawner final : public Behaviour {
public:
    Template spawned;

    void Describe(Fields& fields) override { fields("spawned", spawned); }
};

class OneShot final : public Behaviour {
public:
    Template spawned;

    void Describe(Fields& fields) override { fields("spawned", spawned); }
    std::optional<std::size_t> TimesPlaced(Template) const override { return 1; }
};

/// An object with one component of that type and those fields.
std::string With(std::string_view type, std::string_view fields = "",
                 std::string_view rest = R"("name": "Thing")") {
    return fmt::format(R"({{{}, "components": [{{"type": "{}"{}{}}}]}})", rest, type,
                       fields.empty() ? "" : ", ", fields);
}

/// A template whose root holds the component, and `children` empty objects below it.
std::string Rooted(std::string_view component, int children) {
    std::vector<std::string_view> empty(static_cast<std::size_t>(children), "{}");
    return fmt::format(R"({{"components": [{}], "children": [{}]}})", component,
                       fmt::join(empty, ", "));
}

/// A template that holds a Marker and a Holder with those fields.
std::string MarkedWith(std::string_view fields) {
    return fmt::format(R"({{"components": [{{"type": "Marker"}}, {{"type": "Holder", {}}}]}})",
                       fields);
}

class FieldDemandsTest : public Testing::AuthoringTest {
protected:
    FieldDemandsTest() {
        runtime.Components()
            .Add<Marker, Remaker, Mortal, Holder, Paired, Seeker, Spawner, OneShot>();
        tempAssets.Write("marked.json", R"({"components": [{"type": "Marker"}]})");
        tempAssets.Write("marked_below.json", R"({"children": [{"name": "Flag",
                                                   "components": [{"type": "Marker"}]}]})");
        tempAssets.Write("marked_when_on.json", R"({"children": [{"active": false,
                                                     "components": [{"type": "Marker"}]}]})");
        tempAssets.Write("bare.json", "{}");
        tempAssets.Write("mortal_below.json", R"({"children": [{"name": "Fuse",
                                                   "components": [{"type": "Mortal"}]}]})");
        // A template that a field gives, which holds one that gives a faulty one in turn.
        tempAssets.Write("faulty.json", MarkedWith(R"("target": null)"));
        tempAssets.Write("carrier.json", MarkedWith(R"("target": ".", "spawns": ["inner.json"])"));
        tempAssets.Write("inner.json", MarkedWith(R"("target": ".", "spawns": ["faulty.json"])"));
    }
};

TEST_F(FieldDemandsTest, AFieldThatMeetsEveryDemandLoads) {
    tempAssets.Write("fine.json", MarkedWith(R"("target": ".")"));
    EXPECT_TRUE(LoadObjects(With("Holder", R"("target": ".", "spawn": "marked.json",
                          "spawns": ["marked.json", null, "marked_below.json", "fine.json"],
                          "parts": [{"marker": "/Marked"}], "doomed": "/Marked",
                          "kept": "marked.json")") +
                            ", " + With("Marker", "", R"("name": "Found")") + ", " +
                            With("Marker", "", R"("name": "Marked")") + ", " + With("Seeker")));
    // What destroys an object may follow what lies there, and what lies there may follow itself.
    EXPECT_TRUE(LoadObjects(With("Holder", R"("target": "/Doomed/Flag", "doomed": "/Doomed")") +
                            R"(, {"name": "Doomed", "components": [{"type": "Marker"},
                                  {"type": "Holder", "target": "."}, {"type": "Paired",
                                  "second": "Flag"}], "children": [{"name": "Flag"}]})"));
}

TEST_F(FieldDemandsTest, EachBrokenDemandIsRefusedAtTheFieldsPlaceWithItsReason) {
    const std::string target = R"("target": ".", )";
    const struct {
        std::string objects, error;
    } cases[]{
        {With("Holder"),
         "scene.json: objects[0].components[0].target: must not be null, as play follows it"},
        {With("Holder", target + R"("spawn": "marked_below.json")"),
         "scene.json: objects[0].components[0].spawn: the template \"marked_below.json\" holds no "
         "Marker, which play takes from it"},
        {With("Holder", target + R"("spawns": ["marked.json", "bare.json"])"),
         "scene.json: objects[0].components[0].spawns[1]: the template \"bare.json\" holds no "
         "Marker on it or below it, which play takes from it"},
        {With("Holder", target + R"("spawns": ["marked_when_on.json"])"),
         "scene.json: objects[0].components[0].spawns[0]: the template \"marked_when_on.json\" "
         "holds no Marker on it or below it that is switched on, which play takes from it: the one "
         "on \"Object\", which has \"active\": false"},
        {With("Holder", target + R"("parts": [{"marker": "/M"}, {}])") + ", " +
             With("Marker", "", R"("name": "M")"),
         "scene.json: objects[0].components[0].parts[1].marker: must not be null, as play "
         "follows it"},
        {With("Holder", target + R"("doomed": ".")"),
         "scene.json: objects[0].components[0].doomed: play destroys the object \"Thing\", with "
         "all below it, and so this Holder too"},
        {R"({"name": "Top", "children": [)" + With("Holder", R"("target": ".", "doomed": "..")") +
             "]}",
         "scene.json: objects[0].children[0].components[0].doomed: play destroys the object "
         "\"Top\""},
        {With("Holder", target + R"("spawn": "faulty.json")"),
         "faulty.json: components[1].target: must not be null, as play follows it"},
        {With("Holder", target + R"("spawns": ["carrier.json"])"),
         "faulty.json: components[1].target: must not be null, as play follows it"},
        {With("Holder", target + R"("started": "/Off")") + ", " +
             With("Marker", "", R"("name": "Off", "active": false)"),
         "scene.json: objects[0].components[0].started: the object \"Off\" is switched off, or "
         "lies below one that is, and play takes it as the scene starts"},
        {With("Marker") + "," + With("Paired"),
         "scene.json: objects[1].components[0].second: first, second are all null, and play "
         "follows the first that is set"},
        {With("Paired", R"("first": ".")"), "scene.json: objects[0].components[0]: the object "
                                            "\"Thing\" holds no Marker, which this Paired takes "
                                            "from it"},
        // An object that play destroys is so for the whole scene.
        {With("Holder", R"("target": "/Doomed/Flag")") + ", " +
             With("Holder", R"("target": ".", "doomed": "/Doomed")") +
             R"(, {"name": "Doomed", "children": [{"name": "Flag"}]})",
         "scene.json: objects[0].components[0].target: play destroys the object \"Flag\", below "
         "\"Doomed\", as scene.json: objects[1].components[0].doomed says, but follows this field "
         "after"},
        {With("Holder", R"("target": "/Doomed")") + R"(, {"name": "Doomed", "components": [
             {"type": "Mortal"}]})",
         "scene.json: objects[0].components[0].target: play destroys the object \"Doomed\" as "
         "its Mortal says"},
        {R"({"name": "Top", "components": [{"type": "Mortal"}], "children": [)" + With("Marker") +
             "]}",
         "scene.json: objects[0].children[0].components[0]: play destroys the object \"Top\", "
         "with all below it, as its Mortal says, and so this Marker too"},
        {With("Holder", target + R"("kept": "mortal_below.json")"),
         "scene.json: objects[0].components[0].kept: the template \"mortal_below.json\" holds a "
         "Mortal on \"Fuse\", which destroys its object, while play keeps and follows what it "
         "places"},
        {With("Seeker"), "scene.json: objects[0].components[0]: the scene holds no Marker on an "
                         "active object, which this Seeker looks for in it"},
        {With("Seeker") + ", " + With("Marker", "", R"("name": "M", "active": false)"),
         "scene.json: objects[0].components[0]: the scene holds no Marker"},
    };

    for (const auto& [objects, error] : cases) {
        SCOPED_TRACE(objects);
        EXPECT_FALSE(LoadObjects(objects));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith(error)));
    }
}

TEST_F(FieldDemandsTest, ATemplatePlacedAgainAndAgainMakesAtMost200ObjectsAndComponents) {
    // Each makes its root, its one component and the children.
    tempAssets.Write("again200.json", Rooted(R"({"type": "Marker"})", 198));
    tempAssets.Write("again201.json", Rooted(R"({"type": "Marker"})", 199));
    // A round of two, placed once from the scene and then by each other without end: one turn
    // makes both.
    tempAssets.Write("round200a.json",
                     Rooted(R"({"type": "Spawner", "spawned": "round200b.json"})", 190));
    tempAssets.Write("round200b.json",
                     Rooted(R"({"type": "Spawner", "spawned": "round200a.json"})", 6));
    tempAssets.Write("round201a.json",
                     Rooted(R"({"type": "Spawner", "spawned": "round201b.json"})", 191));
    tempAssets.Write("round201b.json",
                     Rooted(R"({"type": "Spawner", "spawned": "round201a.json"})", 6));

    // A turn of a round also makes what its templates place beside it: here 190 + 8 + 102.
    tempAssets.Write("turn_a.json",
                     Rooted(R"({"type": "Spawner", "spawned": "turn_b.json"})", 188));
    tempAssets.Write("turn_b.json", R"({"components": [
        {"type": "OneShot", "spawned": "turn_a.json"}, {"type": "OneShot", "spawned": "turn_c.json"}],
        "children": [{}, {}, {}, {}, {}]})");
    tempAssets.Write("turn_c.json", Rooted(R"({"type": "Marker"})", 100));

    EXPECT_TRUE(LoadObjects(With("Spawner", R"("spawned": "again200.json")")));
    EXPECT_TRUE(LoadObjects(With("OneShot", R"("spawned": "round200a.json")")));
    EXPECT_TRUE(LoadObjects(With("OneShot", R"("spawned": "turn_c.json")")));

    EXPECT_FALSE(LoadObjects(With("Spawner", R"("spawned": "again201.json")")));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("scene.json: objects[0].components[0]: spawned may make at most 200 "
                            "objects and components, as play places it again and again, not 201"));
    EXPECT_FALSE(LoadObjects(With("OneShot", R"("spawned": "round201a.json")")));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("scene.json: objects[0].components[0]: spawned's spawned's spawned may "
                            "make at most 200 objects and components, as it places itself by way "
                            "of what it places, at each turn, not 201"));
    EXPECT_FALSE(LoadObjects(With("OneShot", R"("spawned": "turn_a.json")")));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("scene.json: objects[0].components[0]: spawned's spawned's spawned may "
                            "make at most 200 objects and components, as it places itself by way "
                            "of what it places, at each turn, not 300"));
}

TEST_F(FieldDemandsTest, NoTemplateThatPlayPlacesMayRemakeTheScene) {
    tempAssets.Write("remaking.json", R"({"children": [{"components": [{"type": "Remaker"}]}]})");
    tempAssets.Write("placing.json", R"({"components": [{"type": "OneShot",
                                                          "spawned": "remaking.json"}]})");
    tempAssets.Write("self.json", R"({"components": [{"type": "Remaker"},
                                      {"type": "OneShot", "spawned": "self.json"}]})");
    const struct {
        std::string objects, error;
    } cases[]{
        {With("Spawner", R"("spawned": "remaking.json")"),
         "scene.json: objects[0].components[0]: spawned gives the template \"remaking.json\", "
         "which "
         "holds a Remaker, which remakes the scene: play may place no such template, as each "
         "remake would place it once more"},
        // Placed once, it is placed again by each remake all the same.
        {With("OneShot", R"("spawned": "remaking.json")"),
         "scene.json: objects[0].components[0]: spawned gives the template \"remaking.json\", "
         "which "
         "holds a Remaker"},
        {With("OneShot", R"("spawned": "placing.json")"),
         "scene.json: objects[0].components[0]: spawned gives the template \"placing.json\", which "
         "places the template \"remaking.json\", which holds a Remaker"},
        {With("OneShot", R"("spawned": "self.json")"),
         "scene.json: objects[0].components[0]: spawned gives the template \"self.json\", which "
         "holds a Remaker"},
    };

    // The scene's own may remake it, and so may a template that the scene is made from.
    tempAssets.Write("level.json", R"({"components": [{"type": "Remaker"}]})");
    EXPECT_TRUE(LoadObjects(With("Remaker") + R"(, {"template": "level.json"})"));
    for (const auto& [objects, error] : cases) {
        SCOPED_TRACE(objects);
        EXPECT_FALSE(LoadObjects(objects));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith(error)));
    }
}

} // namespace
} // namespace Engine
