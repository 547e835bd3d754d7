#pragma once

#include "engine/animation/track_binding.h"
#include "engine/assets/animator_states.h"
#include "engine/core/roster.h"

#include <cstdint>
#include <string_view>

namespace Engine {

/// Plays one state at a time on its object and the objects below it. Whenever it is enabled it
/// starts its default state afresh and takes that pose at once. It has one layer, number 0; any
/// other is an IndexError. An unknown state or parameter logs a warning and changes nothing.
class Animator final : public Component {
public:
    /// Scales the passing of time; 0 holds the pose.
    float speed = 1.0f;

    /// The number that stands for a state's or a parameter's name.
    static constexpr int Hash(std::string_view name) {
        constexpr std::uint32_t FnvOffset = 2166136261u;
        constexpr std::uint32_t FnvPrime = 16777619u;
        std::uint32_t hash = FnvOffset;
        for (const char letter : name) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * FnvPrime;
        }
        return static_cast<int>(hash);
    }

    const Asset<AnimatorStates>& States() const { return states; }
    void SetStates(Asset<AnimatorStates> value);

    /// Goes to a state at a share of its length. The pose follows in this frame's animator step.
    void Play(int stateHash, int layer, float normalizedTime);
    void Play(std::string_view stateName, int layer, float normalizedTime);
    /// Starts a state from its beginning, unless it is the current one, which plays on.
    void Play(int stateHash, int layer = 0);
    void Play(std::string_view stateName, int layer = 0);

    /// Whether the current state has this name, even if its clip has run out.
    bool IsInState(std::string_view stateName, int layer = 0) const;
    /// The share of the current state that has been played, in [0, 1].
    float NormalizedTime() const { return progress; }

    // Parameters go by Hash. A trigger reads as a bool.
    float GetFloat(int parameter) const;
    int GetInteger(int parameter) const;
    bool GetBool(int parameter) const;
    void SetFloat(int parameter, float value);
    void SetInteger(int parameter, int value);
    void SetBool(int parameter, bool value);
    void SetTrigger(int parameter) { SetBool(parameter, true); }
    void ResetTrigger(int parameter) { SetBool(parameter, false); }

    /// The authored `hips`, or else the first descendant named "Hips"; or null.
    Ref<Transform> Hips() const;

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;

    static constexpr int None = -1;

    void Bind();
    void Restart();
    void Advance(float seconds);
    void Seek(float normalizedTime);
    void Pose() const;
    void NotifyIkListeners() const;

    int FindState(int hash) const;
    int FindParameter(int hash, AnimatorParameter::Type type) const;
    double Parameter(int hash, AnimatorParameter::Type type) const;
    void SetParameter(int hash, AnimatorParameter::Type type, double value);

    Asset<AnimatorStates> states;
    Ref<Transform> hips;

    std::vector<std::vector<TrackBinding>> bindings; // by state
    std::vector<double> parameters;                  // a double holds any float, int or bool
    int current = None;
    float progress = 0.0f;
    RosterSeat seat;
};

} // namespace Engine
