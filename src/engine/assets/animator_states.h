#pragma once

#include "engine/assets/animation_clip.h"
#include "engine/scene/asset.h"

namespace Engine {

class Fields;

struct AnimatorState {
    std::string name;
    Asset<AnimationClip> clip; // null for a state that moves nothing
    bool loop = false;
    float speed = 1.0f;

    void Describe(Fields& fields);
};

struct AnimatorParameter {
    enum class Type { Float, Int, Bool, Trigger };

    std::string name;
    Type type = Type::Float;

    void Describe(Fields& fields);
};

/// What an Animator can play.
struct AnimatorStates {
    std::vector<AnimatorState> states;
    std::string defaultState; // empty for the first
    std::vector<AnimatorParameter> parameters;

    void Describe(Fields& fields);
    /// Throws AssetError for a name that is missing or used twice, or an unknown default state.
    void Validate() const;
};

} // namespace Engine
