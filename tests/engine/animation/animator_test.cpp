/*
 * Plays JSON-defined animation states on a small lamp object and compares the animated fields with
 * values worked out from the keys. Glow is both the component being animated and the IK listener,
 * so it can show that a pose is applied before listeners are called. LoadWithStates wraps a states
 * block into a scene, OneState wraps tracks into a single state, and LoadLamp builds the
 * three-state lamp that the playback and parameter tests share. The last test checks that states
 * and clips which do not fit are refused with a message that names the place.
 */
#include "engine/animation/animator.h"
#include "engine/animation/ik_listener.h"
#include "support/authoring_test.h"

#include <fmt/core.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

class Glow final : public Behaviour, public IkListener {
public:
    float strength = 0.0f;
    Color color;
    Vec2 size{};
    std::vector<float> strengthAtIk;

    // The names given here are the ones by which a track's "field" finds its target.
    void Describe(Fields& fields) override {
        fields("strength", strength);
        fields("color", color);
        fields("size", size);
    }
    // Keeps the strength at the moment of the call, so a listener called before the pose was
    // applied would record an old value.
    void OnAnimatorIk(int) override { strengthAtIk.push_back(strength); }
};

class AnimatorTest : public Testing::AuthoringTest {
protected:
    // The type must be known before a scene with "type": "Glow" is loaded.
    AnimatorTest() { runtime.Components().Add<Glow>(); }

    bool LoadWithStates(const std::string& states) {
        return LoadObjects(R"({"name": "Lamp", "children": [{"name": "Bulb"}], "components": [
            {"type": "Glow"}, {"type": "Animator", "states": )" +
                           states + "}]}");
    }

    static std::string OneState(const std::string& tracks) {
        return R"({"states": [{"name": "Only", "clip": {"tracks": [)" + tracks + "]}}]}";
    }

    /// "Rise" takes the strength from 0 to 10 in a second; "Pulse" does so twice a second for ever.
    void LoadLamp() {
        tempAssets.Write("rise.json", R"({"tracks": [{"component": "Glow", "field": "strength",
            "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}]})");
        ASSERT_TRUE(LoadWithStates(R"({"default": "Rise",
            "states": [{"name": "Pulse", "clip": "rise.json", "loop": true, "speed": 2},
                       {"name": "Rise", "clip": "rise.json"}, {"name": "Still"}],
            "parameters": [{"name": "Pace"}, {"name": "Score", "type": "int"},
                           {"name": "Jump", "type": "trigger"}]})"));
    }

    Animator& TheAnimator() { return *scene.FindFirst<Animator>(); }
    Glow& TheGlow() { return *scene.FindFirst<Glow>(); }
};

TEST_F(AnimatorTest, StatesHoldTheirEndOrLoop) {
    LoadLamp();
    RunSeconds(0.5f);
    EXPECT_NEAR(TheGlow().strength, 5.0f, 1e-3f);
    // Playing the current state does not restart it: 0.5 s + 0.6 s passes the end of the clip,
    // which then holds at 10. A restart would give 6.
    TheAnimator().Play("Rise"); // plays on
    RunSeconds(0.6f);
    EXPECT_EQ(TheGlow().strength, 10.0f);
    EXPECT_TRUE(TheAnimator().IsInState("Rise"));

    TheAnimator().Play(Animator::Hash("Pulse"));
    RunSeconds(0.6f);
    // At speed 2 the 0.6 s cover 1.2 s of the clip, and the loop brings that back to 0.2 s, so the
    // strength is 2.
    EXPECT_NEAR(TheGlow().strength, 2.0f, 1e-3f);

    // This state has no clip, so the last value written stays.
    TheAnimator().Play("Still");
    RunFrames(5);
    EXPECT_NEAR(TheGlow().strength, 2.0f, 1e-3f);
}

TEST_F(AnimatorTest, AtSpeedZeroItTakesThePoseAskedForAndThenTellsListeners) {
    LoadLamp();
    TheAnimator().speed = 0.0f;
    // The third argument is a fraction of the clip: a quarter of the way from 0 to 10 is 2.5.
    // Speed zero keeps it there.
    TheAnimator().Play("Pulse", 0, 0.25f);
    RunFrames(2);
    // A disabled listener gets no call, so the third frame adds no entry.
    TheGlow().SetEnabled(false);
    RunFrames();
    EXPECT_THAT(TheGlow().strengthAtIk, ElementsAre(2.5f, 2.5f));
}

TEST_F(AnimatorTest, ACopyOrAReenabledObjectStartsTheDefaultStateAtOnce) {
    LoadLamp();
    Object& lamp = ObjectAt("Lamp");
    Glow& glow = TheGlow();
    TheAnimator().Play("Pulse");
    RunSeconds(0.25f);

    lamp.SetActive(false);
    // The lamp is copied while it is inactive and in "Pulse". Once active, the copy plays the
    // default "Rise" instead and reaches 1 after 0.1 s, while the inactive original stays at 5.
    const Ref<Object> copy = scene.Instantiate(lamp);
    copy->SetActive(true);
    RunSeconds(0.1f);
    EXPECT_NEAR(copy->GetComponent<Glow>()->strength, 1.0f, 1e-3f);
    EXPECT_NEAR(glow.strength, 5.0f, 1e-3f);

    lamp.SetActive(true);
    // No frame has run since the object was enabled again, so enabling it must itself apply the
    // first pose of the default state.
    EXPECT_EQ(glow.strength, 0.0f);
    EXPECT_TRUE(TheAnimator().IsInState("Rise"));
}

TEST_F(AnimatorTest, TracksDrivePosesSwitchesAndFieldsAndOutliveTheirTargets) {
    ASSERT_TRUE(LoadWithStates(OneState(R"(
        {"object": "Bulb", "field": "scale",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": [4, 8, 12]}]},
        {"field": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": [0, 360, 0]}]},
        {"object": "Bulb", "field": "active",
         "keys": [{"time": 0.1, "value": false}, {"time": 0.3, "value": true}]},
        {"component": "Glow", "field": "color",
         "keys": [{"time": 0, "value": "#00000000"}, {"time": 1, "value": "#ff0000"}]},
        {"component": "Glow", "field": "size", "keys": [{"time": 0, "value": [3, 4]}]})")));

    // A quarter of the way, the scale is (4, 8, 12) / 4, with the plain 0 of the first key
    // standing for all three axes. The rotation is 90 degrees about y, which holds only if the
    // angles are interpolated, since 0 and 360 degrees are the same orientation. A switch keeps
    // its last key until the next, so the bulb stays off until 0.3 s.
    RunSeconds(0.25f);
    Object& bulb = ObjectAt("Lamp/Bulb");
    EXPECT_THAT(bulb.GetTransform().LocalScale(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(ObjectAt("Lamp").GetTransform().Forward(), IsNear(Axis::Right));
    EXPECT_THAT(TheGlow().color, IsNear(Color{0.25f, 0, 0, 0.25f}));
    EXPECT_EQ(TheGlow().size, Vec2(3, 4));
    EXPECT_FALSE(bulb.IsActive());
    RunSeconds(0.1f);
    EXPECT_TRUE(bulb.IsActive());

    // The tracks for the destroyed bulb have lost their target, but the colour track in the same
    // clip must still run to its end.
    scene.Destroy(Ref<Object>(bulb));
    RunSeconds(1.0f);
    EXPECT_EQ(TheGlow().color, Colors::Red);
}

TEST_F(AnimatorTest, AnEaseShapesTheWayToItsKey) {
    // The ease on a key shapes the stretch that leads up to it. With t = 0.25, "in" is t * t =
    // 0.0625, "out" is 1 - 0.75 * 0.75 = 0.4375, and "inOut" is 3t² - 2t³ = 0.15625. "inBack"
    // first dips below its start, hence the negative value.
    const std::pair<const char*, float> atAQuarter[]{
        {"linear", 0.25f},   {"step", 0.0f},       {"in", 0.0625f},     {"out", 0.4375f},
        {"inOut", 0.15625f}, {"inBack", -0.0641f}, {"outBack", 0.8174f}};
    for (const auto& [ease, expected] : atAQuarter) {
        ASSERT_TRUE(LoadWithStates(OneState(fmt::format(
            R"({{"component": "Glow", "field": "strength",
                "keys": [{{"time": 0, "value": 0}}, {{"time": 1, "value": 1, "ease": "{}"}}]}})",
            ease))));
        RunSeconds(0.25f);
        EXPECT_NEAR(TheGlow().strength, expected, 1e-3f) << ease;
    }
}

TEST_F(AnimatorTest, ParametersKeepTheirValuesAndUnknownNamesOnlyWarn) {
    LoadLamp();
    Animator& animator = TheAnimator();
    animator.SetFloat(Animator::Hash("Pace"), 0.1f);
    // A float cannot hold this number and would return 2,000,000,000, so integers must be stored
    // as such.
    animator.SetInteger(Animator::Hash("Score"), 2'000'000'001);
    animator.SetTrigger(Animator::Hash("Jump"));
    EXPECT_TRUE(animator.GetBool(Animator::Hash("Jump")));
    animator.ResetTrigger(Animator::Hash("Jump"));

    // Setting a parameter under the wrong type changes nothing and only warns, as does playing an
    // unknown state. A layer that does not exist throws.
    animator.SetFloat(Animator::Hash("Score"), 1.0f);
    animator.Play("Dance");
    EXPECT_EQ(log.warnings.size(), 2u);
    EXPECT_THROW(animator.Play("Pulse", 1), IndexError);

    EXPECT_EQ(animator.GetFloat(Animator::Hash("Pace")), 0.1f);
    EXPECT_EQ(animator.GetInteger(Animator::Hash("Score")), 2'000'000'001);
    EXPECT_FALSE(animator.GetBool(Animator::Hash("Jump")));
    EXPECT_TRUE(animator.IsInState("Rise"));
}

TEST_F(AnimatorTest, StatesAndClipsThatDoNotFitFailTheLoad) {
    const auto track = [](const std::string& target, const std::string& keys) {
        return OneState("{" + target + R"(, "keys": [)" + keys + "]}");
    };
    const std::string scale = R"("field": "scale")";
    const std::string key = R"({"time": 1, "value": 1})";
    const std::pair<std::string, std::string> cases[]{
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states: each state needs a name"},
        {R"({"states": [{"name": "A"}], "default": "B"})", "\"B\" is not listed"},
        {track(scale, ""), "tracks[0].keys: a track needs a key"},
        {track(scale, key + R"(, {"time": 0, "value": 1})"), "keys[1].time: "},
        {track(scale, key + R"(, {"time": 2, "value": true})"), "keys[1].value: "},
        {track(scale, R"({"time": 0, "value": [1, 2]})"), "no field \"scale\" that takes such"},
        {track(R"("object": "Wick", )" + scale, key), "\"Only\", track 0: \"Lamp\" has no object"},
        {track(R"("component": "Image", "field": "color")", key), "has no Image"},
        {track(R"("component": "Glow", "field": "color")", key), "no field \"color\" that takes"},
    };
    for (const auto& [states, message] : cases) {
        EXPECT_FALSE(LoadWithStates(states)) << states;
        // Each failed load reports exactly one error, and taking it leaves the log empty for the
        // next case.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

} // namespace
} // namespace Engine
