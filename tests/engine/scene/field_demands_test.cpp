/*
 * Checks that a scene, template, resource or record is refused on loading when play could not work
 * with what its fields give. Small component types state demands through Describe, a static flag
 * or TimesPlaced. The fixture registers them and writes template files, helpers wrap them in JSON,
 * and the tests load that and compare the errors, place and wording included. Types must be
 * registered and files written before something that names them is loaded.
 */
#include "support/authoring_test.h"

#include <fmt/format.h>

#include <span>

namespace Engine {
namespace {

using testing::ElementsAre;

/// Play passes over one with "add": false, as over an authoring component that is not added.
class Marker final : public Behaviour {
public:
    bool add = true;
    // Matters to Listener alone, whose condition reads it. It starts false, so a Marker that does
    // not set it fails that demand.
    bool lit = false;

    void Describe(Fields& fields) override {
        fields("add", add);
        fields("lit", lit);
    }
    // Names the field whose value leaves the component out. Refusals quote that name, as in "the
    // one on \"M\" has \"add\": false".
    std::string_view LeftOutBy() const override { return add ? "" : "add"; }
};

/// Goes on to another scene as it starts.
class Loader final : public Behaviour {
public:
    // The flag belongs to the type and is all that the checks go by; nothing here loads a scene.
    static constexpr bool LoadsAnotherScene = true;
};

/// Remakes nothing here; it only says that it would.
class Remaker final : public Behaviour {
public:
    static constexpr bool RemakesTheScene = true;
};

/// Play would destroy its object with all below it.
class Mortal final : public Behaviour {
public:
    // Needs no field to say what is destroyed, unlike Holder's doomed: the demand rests on the
    // object that the component lies on.
    static constexpr bool DestroysItsObject = true;
};

struct Part {
    Ref<Marker> marker;

    // A record inside a list, so its refusals carry the index as well: "parts[1].marker" for an
    // empty second entry.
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
    Template pooled;
    Ref<Marker> working;

    void Describe(Fields& fields) override {
        // Makes target the one field that a Holder cannot leave out, so valid Holders in these
        // tests set it, mostly to "." for their own object.
        fields("target", target).NotNull();
        // Looks at the template's root only: "marked_below.json", whose Marker is on a child, is
        // refused here but accepted by spawns. An unset template passes, as neither demand asks
        // for one.
        fields("spawn", spawn).Holding<Marker>();
        fields("spawns", spawns).HoldingBelow<Marker>();
        fields("parts", parts);
        // The object must not be the Holder's own or one above it, since destroying that would
        // take the Holder along.
        fields("doomed", doomed).DestroyedByPlay();
        // Asks that the object and those above it be switched on, save where the switch that is
        // off lies above the Holder too: then both start together.
        fields("started", started).Active();
        // Refuses a template with a Mortal anywhere in it, as play goes on following what it
        // placed.
        fields("kept", kept).Lasting();
        // Lets the template's root have "active": false, which spawn refuses: "marked_off.json" is
        // accepted here and not there.
        fields("pooled", pooled).Holding<Marker>().SwitchedOnByPlay();
        // On a reference to a component the demand also covers the component's own state, so a
        // Marker with "add": false is refused though its object is active.
        fields("working", working).Active();
    }
};

/// Needs one entry at least.
class Lister final : public Behaviour {
public:
    std::vector<Ref<Object>> filled;

    void Describe(Fields& fields) override { fields("filled", filled).NotEmpty(); }
};

/// Neither a behaviour nor a destroyer: only what play finds.
class Plain final : public Component {};

class PlainSeeker final : public Behaviour {
public:
    // Lets the tests tell a seeker's fault from that of the thing sought: a Plain on an object
    // that destroys itself draws no refusal of its own, while a Marker there does.
    void Describe(Fields& fields) override { fields.Finds<Plain>(); }
};

/// Takes the first Marker that is lit on its object or below it.
class Listener final : public Behaviour {
public:
    void Describe(Fields& fields) override {
        // The condition receives a plain Component and casts it unchecked, which relies on being
        // handed Markers alone. The text after it is set behind the type's name in the refusal:
        // "holds no Marker that is lit on it or below it".
        fields.BesideOrBelow<Marker>(
            [](const Component& marker) { return static_cast<const Marker&>(marker).lit; },
            " that is lit");
    }
};

/// Follows the first of its two references that is set, and takes a Marker from its own object.
class Paired final : public Behaviour {
public:
    Ref<Object> first, second;

    void Describe(Fields& fields) override {
        fields("first", first);
        fields("second", second);
        // The names must be those given to the fields above. One set reference is enough; when all
        // are null the refusal is placed at the last of them, "second".
        fields.OneOf({"first", "second"});
        // Covers the component's own object and nothing below it, in contrast to BesideOrBelow.
        fields.Beside<Marker>();
    }
};

class Seeker final : public Behaviour {
public:
    // This demand belongs to no field, so its refusal ends at the component's place,
    // "objects[0].components[0]". It is met by a Marker anywhere in the scene that is at work.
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
    // One placing is not a repeated one, so the limit on repeated placing does not apply by
    // itself. It still does when the template leads back to itself, which the rounds below rely
    // on.
    std::optional<std::size_t> TimesPlaced(Template) const override { return 1; }
};

/// An object with one component of that type and those fields.
std::string With(std::string_view type, std::string_view fields = "",
                 std::string_view rest = R"("name": "Thing")") {
    // Doubled braces print as single ones. With("Marker", "\"add\": false", "\"name\": \"M\"")
    // gives {"name": "M", "components": [{"type": "Marker", "add": false}]}. The text in rest
    // comes first and is followed by a comma, so it must not be empty, and it may hold more than a
    // name, such as "active": false.
    return fmt::format(R"({{{}, "components": [{{"type": "{}"{}{}}}]}})", rest, type,
                       fields.empty() ? "" : ", ", fields);
}

/// A template whose root holds the component, and `children` empty objects below it.
std::string Rooted(std::string_view component, int children) {
    // A template built here makes children + 2 things: the root, its one component and the empty
    // objects. The counts in the tests of the limit rest on that sum.
    std::vector<std::string_view> empty(static_cast<std::size_t>(children), "{}");
    return fmt::format(R"({{"components": [{}], "children": [{}]}})", component,
                       fmt::join(empty, ", "));
}

/// A template that holds a Marker and a Holder with those fields.
std::string MarkedWith(std::string_view fields) {
    // The Marker lets the template pass where spawn or spawns asks for one, so a refusal can come
    // only from the Holder. That Holder is second, hence "components[1]" in the expected places.
    // The fields must not be empty, as a comma precedes them.
    return fmt::format(R"({{"components": [{{"type": "Marker"}}, {{"type": "Holder", {}}}]}})",
                       fields);
}

class FieldDemandsTest : public Testing::AuthoringTest {
protected:
    FieldDemandsTest() {
        // Done before any scene loads, since the JSON names these types by their class names.
        runtime.Components()
            .Add<Marker, Loader, Remaker, Mortal, Holder, Paired, Seeker, Listener, Spawner,
                 OneShot, Plain, PlainSeeker, Lister>();
        tempAssets.Write("marked.json", R"({"components": [{"type": "Marker"}]})");
        tempAssets.Write("marked_below.json", R"({"children": [{"name": "Flag",
                                                   "components": [{"type": "Marker"}]}]})");
        // The child has no name and is called "Object" in the refusal, while a root without one
        // goes by its file, as "off" does for "off.json".
        tempAssets.Write("marked_when_on.json", R"({"children": [{"active": false,
                                                     "components": [{"type": "Marker"}]}]})");
        tempAssets.Write("bare.json", "{}");
        // Three ways for a Marker not to be at work follow: its object is inactive, the component
        // is disabled, or it is never added. Each has its own wording in the refusals.
        tempAssets.Write("marked_off.json",
                         R"({"active": false, "components": [{"type": "Marker"}]})");
        tempAssets.Write("off.json", R"({"components": [{"type": "Marker", "enabled": false}]})");
        tempAssets.Write("left_out.json", R"({"components": [{"type": "Marker", "add": false}]})");
        // The switch that is off lies one level above the Marker's object, so the check must look
        // at the parents too, and name both "Flag" and "Pole".
        tempAssets.Write("deep_off.json", R"({"children": [{"name": "Pole", "active": false,
            "children": [{"name": "Flag", "components": [{"type": "Marker"}]}]}]})");
        tempAssets.Write("mortal_below.json", R"({"children": [{"name": "Fuse",
                                                   "components": [{"type": "Mortal"}]}]})");
        // A template that a field gives, which holds one that gives a faulty one in turn.
        tempAssets.Write("faulty.json", MarkedWith(R"("target": null)"));
        // The chain is carrier, inner, faulty. The first two are sound themselves, so their
        // refusal shows that templates are followed through more than one level.
        tempAssets.Write("carrier.json", MarkedWith(R"("target": ".", "spawns": ["inner.json"])"));
        tempAssets.Write("inner.json", MarkedWith(R"("target": ".", "spawns": ["faulty.json"])"));
    }

    /// Scene objects, and the start of the error that refuses them.
    struct Refusal {
        std::string objects, error;
    };

    // A case must log exactly one error, and a second one fails it too. Taking the errors empties
    // the log, so each case is judged by its own load. The trace prints the JSON of the case that
    // failed.
    void ExpectEachRefused(std::span<const Refusal> cases) {
        for (const auto& [objects, error] : cases) {
            SCOPED_TRACE(objects);
            EXPECT_FALSE(LoadObjects(objects));
            EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith(error)));
        }
    }
};

TEST_F(FieldDemandsTest, AFieldThatMeetsEveryDemandLoads) {
    // A Holder inside a template answers to its own demands, and there "." means the template's
    // object.
    tempAssets.Write("fine.json", MarkedWith(R"("target": ".")"));
    // Marked may be doomed and still be given in parts. Found is what working and Seeker can use,
    // as play does not destroy it. The null among the spawns is allowed, since HoldingBelow judges
    // only the templates that are given.
    EXPECT_TRUE(LoadObjects(With("Holder", R"("target": ".", "spawn": "marked.json",
                          "spawns": ["marked.json", null, "marked_below.json", "fine.json"],
                          "parts": [{"marker": "/Marked"}], "doomed": "/Marked",
                          "kept": "marked.json", "pooled": "marked_off.json",
                          "working": "/Found")") +
                            ", " + With("Marker", "", R"("name": "Found")") + ", " +
                            With("Marker", "", R"("name": "Marked")") + ", " + With("Seeker") +
                            ", " + With("Lister", R"("filled": ["."])")));
    // What destroys an object may follow what lies there, and what lies there may follow itself.
    EXPECT_TRUE(LoadObjects(With("Holder", R"("target": "/Doomed/Flag", "doomed": "/Doomed")") +
                            R"(, {"name": "Doomed", "components": [{"type": "Marker"},
                                  {"type": "Holder", "target": "."}, {"type": "Paired",
                                  "second": "Flag"}], "children": [{"name": "Flag"}]})"));
    // One that switches its own object off is passed over for one that play would find at work.
    EXPECT_TRUE(LoadObjects(With("Seeker") + ", " +
                            With("Marker", R"("enabled": false)", R"("name": "Off")") + ", " +
                            R"({"components": [{"type": "Listener"}], "children": [
                                  {"components": [{"type": "Marker", "lit": true}]}]})"));
    // What play takes at work may be switched off together with what takes it.
    EXPECT_TRUE(LoadObjects(R"({"name": "Top", "active": false, "children": [)" +
                            With("Holder", R"("target": ".", "started": "../Child",
                                  "working": "../Child")") +
                            R"(, {"name": "Child", "components": [{"type": "Marker"}]}]})"));
    // The boot scene's loader goes on alone.
    EXPECT_TRUE(LoadObjects(With("Loader")));
}

// An error starts with the file at fault, then the path to the component and field, then the
// reason. A fault inside a template is reported at that template's file: the case with
// "carrier.json" names "faulty.json", two templates further on, and not the scene's field that led
// there.
TEST_F(FieldDemandsTest, EachBrokenDemandIsRefusedAtTheFieldsPlaceWithItsReason) {
    // Meets the one demand that each Holder has, so that a case breaks nothing but the field it is
    // about. The comma at its end means another field must follow.
    const std::string target = R"("target": ".", )";
    // Cases with two objects show that a demand may be broken from elsewhere: objects[1] dooms
    // "Doomed", and objects[0], which comes earlier in the file, is refused for following "Flag"
    // below it. Most errors are written out in full; where an earlier case has shown the wording,
    // the text stops after the part that differs, as the comparison is by prefix.
    const Refusal cases[]{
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
         "scene.json: objects[0].components[0].started: the object \"Off\" has \"active\": "
         "false, and play takes it as the scene starts"},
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
        // Switched off, not added, or on or below an object switched off: play finds none at work.
        {With("Holder", target + R"("spawn": "off.json")"),
         "scene.json: objects[0].components[0].spawn: the template \"off.json\" holds no Marker "
         "that is switched on, which play takes from it: the one on \"off\" has \"enabled\": "
         "false"},
        {With("Holder", target + R"("spawn": "left_out.json")"),
         "scene.json: objects[0].components[0].spawn: the template \"left_out.json\" holds no "
         "Marker that is switched on, which play takes from it: the one on \"left_out\" has "
         "\"add\": false"},
        {With("Holder", target + R"("spawns": ["deep_off.json"])"),
         "scene.json: objects[0].components[0].spawns[0]: the template \"deep_off.json\" holds no "
         "Marker on it or below it that is switched on, which play takes from it: the one on "
         "\"Flag\", below \"Pole\", which has \"active\": false"},
        // Only where the field says that play switches it on may the template's own switch be off.
        {With("Holder", target + R"("spawn": "marked_off.json")"),
         "scene.json: objects[0].components[0].spawn: the template \"marked_off.json\" holds no "
         "Marker that is switched on, which play takes from it: the one on \"marked_off\", "
         "which has \"active\": false"},
        {With("Lister", R"("filled": [])"),
         "scene.json: objects[0].components[0].filled: must hold at least one entry, as play "
         "needs one"},
        {With("Holder", target + R"("working": "/M")") + ", " +
             With("Marker", R"("add": false)", R"("name": "M")"),
         "scene.json: objects[0].components[0].working: the Marker on \"M\" has \"add\": false, "
         "and play needs it switched on"},
        {With("Holder", target + R"("started": "/Top/Child")") +
             R"(, {"name": "Top", "active": false, "children": [{"name": "Child"}]})",
         "scene.json: objects[0].components[0].started: the object \"Child\" lies below "
         "\"Top\", which has \"active\": false, and play takes it as the scene starts"},
        {R"({"name": "Thing", "components": [{"type": "Paired", "first": "."},
             {"type": "Marker", "enabled": false}]})",
         "scene.json: objects[0].components[0]: the object \"Thing\" holds no Marker that is "
         "switched on, which this Paired takes from it: the one on \"Thing\" has \"enabled\": "
         "false"},
        {R"({"name": "Ear", "components": [{"type": "Listener"}], "children": [
             {"name": "Bell", "components": [{"type": "Marker"}]}]})",
         "scene.json: objects[0].components[0]: the object \"Ear\" holds no Marker that is lit on "
         "it or below it, which this Listener takes from it"},
        {With("Seeker") + ", " + With("Marker", R"("add": false)", R"("name": "M")"),
         "scene.json: objects[0].components[0]: the scene holds no Marker that is switched on, "
         "which this Seeker looks for in it: the one on \"M\" of scene.json: objects[1] has "
         "\"add\": false"},
        // What destroys its own object takes everything on it too, and what is found there.
        {R"({"name": "Top", "components": [{"type": "Mortal"}, {"type": "Marker"}]})",
         "scene.json: objects[0].components[1]: play destroys the object \"Top\", with all below "
         "it, as its Mortal says, and so this Marker too"},
        {With("PlainSeeker") + R"(, {"name": "M", "components": [{"type": "Mortal"},
                                    {"type": "Plain"}]})",
         "scene.json: objects[0].components[0]: play destroys the object \"M\" as its Mortal "
         "says, but this PlainSeeker takes the Plain there after"},
    };

    ExpectEachRefused(cases);
}

// The limit counts objects and components together and is inclusive: 200 loads, 201 does not. It
// applies to what one repeated placing makes, or one turn of a round of templates that place each
// other.
TEST_F(FieldDemandsTest, ATemplatePlacedAgainAndAgainMakesAtMost200ObjectsAndComponents) {
    // Each makes its root, its one component and the children.
    tempAssets.Write("again200.json", Rooted(R"({"type": "Marker"})", 198));
    // 199 children, the root and the Marker make 201, one too many.
    tempAssets.Write("again201.json", Rooted(R"({"type": "Marker"})", 199));
    // A round of two, placed once from the scene and then by each other without end: one turn
    // makes both.
    tempAssets.Write("round200a.json",
                     Rooted(R"({"type": "Spawner", "spawned": "round200b.json"})", 190));
    // One turn is 190 + 2 from the first template and 6 + 2 from this one, 192 + 8 = 200, just
    // within the limit.
    tempAssets.Write("round200b.json",
                     Rooted(R"({"type": "Spawner", "spawned": "round200a.json"})", 6));
    // One more child than in the round above gives 193 + 8 = 201.
    tempAssets.Write("round201a.json",
                     Rooted(R"({"type": "Spawner", "spawned": "round201b.json"})", 191));
    tempAssets.Write("round201b.json",
                     Rooted(R"({"type": "Spawner", "spawned": "round201a.json"})", 6));

    // A turn of a round also makes what its templates place beside it: here 190 + 8 + 102.
    tempAssets.Write("turn_a.json",
                     Rooted(R"({"type": "Spawner", "spawned": "turn_b.json"})", 188));
    // Counts 8: the root, two components and five children. It leads back to the first template
    // and also places a third beside it, which is how a turn comes to 300 although neither round
    // partner is large.
    tempAssets.Write("turn_b.json", R"({"components": [
        {"type": "OneShot", "spawned": "turn_a.json"}, {"type": "OneShot", "spawned": "turn_c.json"}],
        "children": [{}, {}, {}, {}, {}]})");
    tempAssets.Write("turn_c.json", Rooted(R"({"type": "Marker"})", 100));
    // What a turn places again and again counts once in it, as often as the turn comes round.
    tempAssets.Write("again_a.json",
                     Rooted(R"({"type": "Spawner", "spawned": "again_b.json"})", 188));
    // Differs from "turn_b.json" in the second component, a Spawner in place of a OneShot. Its 102
    // enter the turn a single time, so the sum is again 190 + 8 + 102 = 300.
    tempAssets.Write("again_b.json", R"({"components": [
        {"type": "OneShot", "spawned": "again_a.json"}, {"type": "Spawner", "spawned": "turn_c.json"}],
        "children": [{}, {}, {}, {}, {}]})");

    EXPECT_TRUE(LoadObjects(With("Spawner", R"("spawned": "again200.json")")));
    EXPECT_TRUE(LoadObjects(With("OneShot", R"("spawned": "round200a.json")")));
    // Alone, the third template makes 102 and loads, so the refusals that involve it below come
    // from the sum of a turn.
    EXPECT_TRUE(LoadObjects(With("OneShot", R"("spawned": "turn_c.json")")));

    EXPECT_FALSE(LoadObjects(With("Spawner", R"("spawned": "again201.json")")));
    // These errors are compared whole and not by prefix, so the number at the end is checked as
    // well.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("scene.json: objects[0].components[0]: spawned may make at most 200 "
                            "objects and components, as play places it again and again, not 201"));
    // The scene places the round once, yet it is refused: once begun, the two templates go on
    // placing each other.
    EXPECT_FALSE(LoadObjects(With("OneShot", R"("spawned": "round201a.json")")));
    // The three steps trace the round: the scene's field gives the first template, its field the
    // second, and that one's field the first again, where the round closes.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("scene.json: objects[0].components[0]: spawned's spawned's spawned may "
                            "make at most 200 objects and components, as it places itself by way "
                            "of what it places, at each turn, not 201"));
    EXPECT_FALSE(LoadObjects(With("OneShot", R"("spawned": "turn_a.json")")));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("scene.json: objects[0].components[0]: spawned's spawned's spawned may "
                            "make at most 200 objects and components, as it places itself by way "
                            "of what it places, at each turn, not 300"));
    // Here the Spawner's own template is within the limit at 102, so what is refused is the turn
    // and not the repeated placing inside it.
    EXPECT_FALSE(LoadObjects(With("OneShot", R"("spawned": "again_a.json")")));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("scene.json: objects[0].components[0]: spawned's spawned's spawned may "
                            "make at most 200 objects and components, as it places itself by way "
                            "of what it places, at each turn, not 300"));
}

// The search goes through the whole template and on through what its components place, and the
// refusal spells out the way: "placing.json", which places "remaking.json", which holds the
// Remaker.
TEST_F(FieldDemandsTest, NoTemplateThatPlayPlacesMayRemakeTheScene) {
    tempAssets.Write("remaking.json", R"({"children": [{"components": [{"type": "Remaker"}]}]})");
    tempAssets.Write("placing.json", R"({"components": [{"type": "OneShot",
                                                          "spawned": "remaking.json"}]})");
    // Places itself, so the search must end although the chain does not. One turn makes 3 things,
    // the root and two components, so the limit of 200 plays no part and the Remaker is the reason
    // given.
    tempAssets.Write("self.json", R"({"components": [{"type": "Remaker"},
                                      {"type": "OneShot", "spawned": "self.json"}]})");
    const Refusal cases[]{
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
    // Neither Remaker is placed by play: one is the scene's own, the other comes from a template
    // that an object of the scene is made from. A remake therefore does not add another of them.
    EXPECT_TRUE(LoadObjects(With("Remaker") + R"(, {"template": "level.json"})"));
    ExpectEachRefused(cases);
}

// Stricter than the rule for a Remaker: a Loader is refused even in a template that a scene object
// is made from, and beside a Remaker in the same scene.
TEST_F(FieldDemandsTest, OnlyTheObjectsOfASceneThatNothingElseRemakesMayLoadAnotherScene) {
    tempAssets.Write("loading.json", R"({"children": [{"components": [{"type": "Loader"}]}]})");
    tempAssets.Write("placing_loader.json", R"({"components": [{"type": "OneShot",
                                                                "spawned": "loading.json"}]})");
    // The first two errors name the template that holds the Loader, and the first goes on to the
    // scene object that brought it in. In the last two cases the component is in a permitted place
    // but switched off, by itself or with its object, and is refused because play waits for it; a
    // Loader counts there as one that remakes the scene.
    const Refusal cases[]{
        {R"({"template": "loading.json"})",
         "loading.json: children[0].components[0]: this Loader loads another scene as it starts: "
         "only the objects of a scene's own file may hold one, never a template or a resource, as "
         "each load that placed it would load once more, in the scene at scene.json: objects[0]"},
        {With("OneShot", R"("spawned": "placing_loader.json")"),
         "loading.json: children[0].components[0]: this Loader loads another scene"},
        {With("Loader") + ", " + With("Remaker", "", R"("name": "Level")"),
         "scene.json: objects[0].components[0]: this Loader loads another scene as it starts, and "
         "the Remaker on \"Level\" remakes this one: only a scene that nothing else remakes, as "
         "the boot scene, may hold one"},
        // What the scene holds waits for one that remakes it, which never comes switched off.
        {With("Remaker", R"("enabled": false)"),
         "scene.json: objects[0].components[0]: this Remaker on \"Thing\" has \"enabled\": "
         "false, and so never remakes the scene, which play needs it to"},
        {With("Loader", "", R"("name": "Boot", "active": false)"),
         "scene.json: objects[0].components[0]: this Loader on \"Boot\", which has \"active\": "
         "false, and so never remakes the scene"},
    };

    ExpectEachRefused(cases);
}

struct Filled {
    std::vector<int> entries;

    // A record, not a component: it is read by LoadRecord, so the place in its refusal is the bare
    // field name, "entries".
    void Describe(Fields& fields) { fields("entries", entries).NotEmpty(); }
};

// Resources are asked for by name and not through a scene, so a refusal is thrown to the caller,
// and ErrorOf gives its text. Nothing goes through the log here.
TEST_F(FieldDemandsTest, AResourceIsRefusedWhatItHoldsThatRemakesTheSceneAndARecordItsDemands) {
    AssetStore& store = AssetStore::Current();
    tempAssets.Write("resources/Fine.json", R"({"components": [{"type": "Marker"}]})");
    tempAssets.Write("resources/Level.json", R"({"components": [{"type": "Remaker"}]})");
    // Holds no Remaker itself; the one it leads to is in a template that its child places. The
    // refusal names both the object and that template.
    tempAssets.Write("resources/Placing.json", R"({"children": [{"name": "Spawner",
        "components": [{"type": "OneShot", "spawned": "remaking_root.json"}]}]})");
    tempAssets.Write("remaking_root.json", R"({"components": [{"type": "Remaker"}]})");
    tempAssets.Write("resources/Empty.json", R"({"entries": []})");

    // A resource with an ordinary component is found, so the refusals below are due to the
    // Remaker.
    EXPECT_TRUE(store.FindResource("Fine"));
    // The root has no name in its file, so the object goes by the file's name, "Level".
    EXPECT_EQ(ErrorOf([&] { store.FindResource("Level"); }),
              "resources/Level.json: it holds a Remaker on \"Level\", which remakes the scene: a "
              "resource may hold none, as play places it in the scenes that it makes");
    EXPECT_EQ(ErrorOf([&] { store.FindResource("Placing"); }),
              "resources/Placing.json: it holds a Remaker on \"remaking_root\", in the template "
              "\"remaking_root.json\" that it places, which remakes the scene: a resource may hold "
              "none, as play places it in the scenes that it makes");
    // The demand on a record is checked as it is loaded into its type; the file by itself says
    // nothing of needing an entry.
    EXPECT_EQ(ErrorOf([&] { store.LoadRecord<Filled>("Empty"); }),
              "resources/Empty.json: entries: must hold at least one entry, as play needs one");
}

} // namespace
} // namespace Engine
