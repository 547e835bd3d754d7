/*
 * Names the animator states and parameters that code refers to, and wraps them in small helpers
 * that take the animator to act on. Playing a state goes by its hash and asking for it goes by its
 * name, so each state has a constant for both. The state helpers work on layer 0.
 */
#pragma once

#include "engine/animation/animator.h"

#include <string_view>

/// The animators' states and parameters. A helper is named <states>_<verb>_<name>_<layer>.
namespace AnimationConstants {

using Engine::Animator;

// Hashed while compiling from the literal text, which therefore has to match the parameter's name
// in the animator.
inline constexpr int FloatParamFloat = Animator::Hash("FloatParam");
inline constexpr int IntParamInt = Animator::Hash("IntParam");
inline constexpr int TriggerParamTrigger = Animator::Hash("TriggerParam");
inline constexpr int BoolParamBool = Animator::Hash("BoolParam");

inline constexpr std::string_view IdleStateName = "Idle";
inline constexpr std::string_view RunningStateName = "Running";
inline constexpr std::string_view FlapStateName = "Flap";
inline constexpr std::string_view TestState1StateName = "TestState1";

// Derived from the names above, so that a renamed state changes for the Play and the IsPlaying
// helpers together.
inline constexpr int IdleState = Animator::Hash(IdleStateName);
inline constexpr int RunningState = Animator::Hash(RunningStateName);
inline constexpr int FlapState = Animator::Hash(FlapStateName);
inline constexpr int TestState1State = Animator::Hash(TestState1StateName);

/// Called with an animator, and optionally a normalized time to play from.
struct PlayState {
    int state;

    void operator()(Animator& animator) const { animator.Play(state, 0); }
    // The time is a fraction of the state's length: 0.5 enters it halfway through.
    void operator()(Animator& animator, float normalizedTime) const {
        animator.Play(state, 0, normalizedTime);
    }
};

/// Called with an animator.
struct IsPlayingState {
    std::string_view stateName;

    bool operator()(const Animator& animator) const { return animator.IsInState(stateName, 0); }
};

// These are objects called like functions: `CharacterAnimController_Play_Idle_0(animator)` runs
// PlayState's operator with IdleState.
inline constexpr PlayState CharacterAnimController_Play_Idle_0{IdleState};
inline constexpr PlayState CharacterAnimController_Play_Running_0{RunningState};
inline constexpr PlayState FlagAnimController_Play_Flap_0{FlapState};
inline constexpr PlayState TestAC_Play_TestState1_0{TestState1State};

inline constexpr IsPlayingState CharacterAnimController_IsPlaying_Idle_0{IdleStateName};
inline constexpr IsPlayingState CharacterAnimController_IsPlaying_Running_0{RunningStateName};
inline constexpr IsPlayingState FlagAnimController_IsPlaying_Flap_0{FlapStateName};
inline constexpr IsPlayingState TestAC_IsPlaying_TestState1_0{TestState1StateName};

inline void TestAC_SetFloat_FloatParam(Animator& animator, float value) {
    animator.SetFloat(FloatParamFloat, value);
}

// Sets an integer parameter; the trigger is set by TestAC_SetTrigger_TriggerParam.
inline void TestAC_SetTrigger_IntParam(Animator& animator, int value) {
    animator.SetInteger(IntParamInt, value);
}

inline void TestAC_SetBool_BoolParam(Animator& animator, bool value) {
    animator.SetBool(BoolParamBool, value);
}

inline void TestAC_SetTrigger_TriggerParam(Animator& animator) {
    animator.SetTrigger(TriggerParamTrigger);
}

inline void TestAC_ResetTrigger_TriggerParam(Animator& animator) {
    animator.ResetTrigger(TriggerParamTrigger);
}

} // namespace AnimationConstants
