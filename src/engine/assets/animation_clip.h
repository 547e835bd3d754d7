#pragma once

#include "engine/math/vector.h"

#include <string>
#include <vector>

namespace Engine {

/// How a value travels to a key from the key before it.
enum class KeyEase { Linear, Step, In, Out, InOut, InBack, OutBack };

struct AnimationKey {
    float time = 0.0f; // seconds
    Vec4 value{};      // a lone number fills all four parts; a switch is 0 or 1
    KeyEase ease = KeyEase::Linear;
};

/// The course of one value through a clip.
struct AnimationTrack {
    /// What the keys hold.
    enum class Kind { Switch, Number, Vector2, Vector3, Vector4, Color, Quaternion };

    std::string object;    // a path below the animator's object; empty for that object itself
    std::string component; // a class name; empty for the object's own pose or switch
    std::string field;
    Kind kind = Kind::Number;
    std::vector<AnimationKey> keys; // at least one, in order of time

    /// Holds the first and the last key's value before and after them.
    Vec4 Sample(float time) const;
};

struct AnimationClip {
    float duration = 0.0f; // seconds
    std::vector<AnimationTrack> tracks;

    /// Lengthens the clip to the track's last key if need be.
    void Add(AnimationTrack track);
};

} // namespace Engine
