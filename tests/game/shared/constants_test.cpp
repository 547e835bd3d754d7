/*
 * Checks that the animation helpers and the layer constants agree with the names and numbers they
 * stand for. An animator is loaded from a small JSON description that holds the states and
 * parameters the helpers use; each helper is called and the result is read back from the animator
 * by name. The layers are compared with plain indices.
 */
#include "game/shared/animation_constants.h"
#include "game/shared/physics_layers.h"
#include "support/authoring_test.h"

namespace {

using namespace AnimationConstants;

struct AnimationConstantsTest : Testing::AuthoringTest {
    Animator& LoadAnimator() {
        // "Other" belongs to no helper and comes first, so that the animator doesn't start in a
        // state under test: the first check of "Idle" expects it not to be playing.
        LoadObjects(R"({"components": [{"type": "Animator", "states": {
            "states": [{"name": "Other"}, {"name": "Idle"}, {"name": "Running"}, {"name": "Flap"},
                       {"name": "TestState1"}],
            "parameters": [{"name": "FloatParam", "type": "float"}, {"name": "IntParam", "type": "int"},
                {"name": "BoolParam", "type": "bool"}, {"name": "TriggerParam", "type": "trigger"}]}}]})");
        return *scene.FindFirst<Animator>();
    }
};

TEST_F(AnimationConstantsTest, EachHelperPlaysAndRecognisesItsOwnState) {
    const struct {
        const char* name;
        PlayState play;
        IsPlayingState isPlaying;
    } states[] = {
        {"Idle", CharacterAnimController_Play_Idle_0, CharacterAnimController_IsPlaying_Idle_0},
        {"Running", CharacterAnimController_Play_Running_0,
         CharacterAnimController_IsPlaying_Running_0},
        {"Flap", FlagAnimController_Play_Flap_0, FlagAnimController_IsPlaying_Flap_0},
        {"TestState1", TestAC_Play_TestState1_0, TestAC_IsPlaying_TestState1_0},
    };
    Animator& animator = LoadAnimator();
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        EXPECT_FALSE(state.isPlaying(animator));
        state.play(animator);
        EXPECT_TRUE(animator.IsInState(state.name) && state.isPlaying(animator));
        // The second argument is the place to start from, as a share of the clip. Playing the
        // state that already runs must still jump there.
        state.play(animator, 0.25f);
        EXPECT_EQ(animator.NormalizedTime(), 0.25f);
    }
}

TEST_F(AnimationConstantsTest, EachHelperSetsItsOwnParameter) {
    Animator& animator = LoadAnimator();
    TestAC_SetFloat_FloatParam(animator, 1.5f);
    // Despite its name this helper sets an integer, as the read through GetInteger shows.
    TestAC_SetTrigger_IntParam(animator, 7);
    TestAC_SetBool_BoolParam(animator, true);
    TestAC_SetTrigger_TriggerParam(animator);
    // A trigger that is set reads as true through GetBool until it is reset or used up.
    EXPECT_TRUE(animator.GetBool(Animator::Hash("TriggerParam")));

    // The other parameters are read only after the reset, which shows that it clears the trigger
    // alone.
    TestAC_ResetTrigger_TriggerParam(animator);
    EXPECT_FALSE(animator.GetBool(Animator::Hash("TriggerParam")));
    EXPECT_EQ(animator.GetFloat(Animator::Hash("FloatParam")), 1.5f);
    EXPECT_EQ(animator.GetInteger(Animator::Hash("IntParam")), 7);
    EXPECT_TRUE(animator.GetBool(Animator::Hash("BoolParam")));
}

using PhysicsLayersTest = Testing::EngineTest;

TEST_F(PhysicsLayersTest, EachIsItsOwnLayerOfTheShippedList) {
    using namespace PhysicsLayers;
    const std::vector<int> indices{
        DefaultLayer,        TransparentFXLayer, IgnoreRaycastLayer, WaterLayer,        UILayer,
        HumanGeneratorLayer, PlayerLayer,        EnemyLayer,         HumanListenerLayer};
    // Index 3 has no constant, so the numbers jump from 2 to 4.
    EXPECT_THAT(indices, testing::ElementsAre(0, 1, 2, 4, 5, 6, 7, 8, 9));
}

} // namespace
