/*
 * Binds every state's tracks to values in the scene, then moves one play position through the
 * current state and writes the sampled values out. Enabling the animator, or SetStates on a live
 * one, leads to Restart, which binds if needed and poses. From then on Animators calls Advance,
 * which runs Seek, Pose and the IK listeners in that order. `current` indexes both the asset's
 * states and `bindings`, so these must change together. Parameters are kept for callers and don't
 * decide which state plays.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animators.h"
#include "engine/animation/ik_listener.h"
#include "engine/core/checked_index.h"
#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

using ParameterType = AnimatorParameter::Type;

constexpr int OnlyLayer = 0;

void CheckLayer(int layer) {
    if (layer != OnlyLayer) {
        ThrowIndexError(layer, 1);
    }
}

std::vector<TrackBinding> BindState(const AnimatorState& state, Object& root) {
    std::vector<TrackBinding> bindings;
    try {
        for (std::size_t i = 0; state.clip && i < state.clip->tracks.size(); ++i) {
            bindings.emplace_back(state.clip->tracks[i], root);
        }
    } catch (const AssetError& failure) {
        // A binding that throws isn't added, so size() is the index of the track that failed: with
        // tracks 0 and 1 bound, a failure in the third reports track 2.
        throw AssetError(fmt::format("state \"{}\", track {}: {}", Escaped(state.name),
                                     bindings.size(), failure.what()));
    }
    return bindings;
}

// Depth first, without testing `parent` itself: with children A and Hips in that order, a Hips
// anywhere below A is found before the second child.
Ref<Transform> FindDescendant(const Transform& parent, std::string_view name) {
    for (Transform* child : parent.Children()) {
        if (child->Owner().Name() == name) {
            return child;
        }
        if (const Ref<Transform> found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Animator::Describe(Fields& fields) {
    fields("states", states);
    fields("speed", speed);
    fields("hips", hips);
}

void Animator::OnValidate() {
    Bind();
}

void Animator::OnEnable() {
    Animators::Current().roster.Add(*this, seat);
    Restart();
}

void Animator::OnDisable() {
    if (seat.IsTaken()) {
        Animators::Current().roster.Remove(seat);
    }
}

void Animator::SetStates(Asset<AnimatorStates> value) {
    // Bindings hold pointers to the old clips' tracks, so they go before the asset is let go.
    // Parameter values and `current` go by position in the old lists and would mean something else
    // in the new ones.
    bindings.clear();
    parameters.clear();
    current = None;
    states = std::move(value);
    if (IsLive()) {
        Restart();
    }
}

/// Only once, so that a pooled object is switched on without a search or an allocation.
void Animator::Bind() {
    // Bindings that aren't empty count as done, even after an attempt that threw partway, so a
    // failed bind isn't retried until SetStates clears them.
    if (!states || !bindings.empty()) {
        return;
    }
    bindings.resize(states->states.size()); // after a failure, the remaining states move nothing
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        bindings[i] = BindState(states->states[i], Owner());
    }
}

void Animator::Restart() {
    std::ranges::fill(parameters, 0.0);
    Bind();
    if (!bindings.empty()) {
        current = states->defaultState.empty() ? 0 : FindState(Hash(states->defaultState));
        progress = 0.0f;
        Pose();
    }
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    CheckLayer(layer);
    if (const int state = FindState(stateHash); state != None) {
        current = state;
        Seek(normalizedTime);
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(Hash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer) {
    // A request for the state that is already current hands its own progress back, so repeating
    // the call each frame doesn't hold the clip at its start.
    const bool isCurrent = current != None && Hash(At(states->states, current).name) == stateHash;
    Play(stateHash, layer, isCurrent ? progress : 0.0f);
}

void Animator::Play(std::string_view stateName, int layer) {
    Play(Hash(stateName), layer);
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
    CheckLayer(layer);
    return current != None && At(states->states, current).name == stateName;
}

void Animator::Advance(float seconds) {
    if (current != None) {
        const AnimatorState& state = At(states->states, current);
        const float duration = state.clip ? state.clip->duration : 0.0f;
        // Seconds become a share of the clip: 0.5 s at speed 2 and state speed 1 in a 4 s clip
        // adds 0.25. With no clip or no length to divide by, 1 is passed instead, which a looping
        // state wraps to 0.
        Seek(duration > 0.0f ? progress + seconds * speed * state.speed / duration : 1.0f);
        Pose();
    }
    NotifyIkListeners();
}

// Needs a current state. For 1.25 a looping state wraps to 0.25 and any other stops at 1; for
// -0.25 they give 0.75 and 0. Infinity and NaN are caught first, since fract has no usable result
// for them.
void Animator::Seek(float normalizedTime) {
    if (!std::isfinite(normalizedTime)) {
        progress = 1.0f;
    } else if (At(states->states, current).loop) {
        progress = glm::fract(normalizedTime);
    } else {
        progress = Clamp01(normalizedTime);
    }
}

void Animator::Pose() const {
    if (current == None || !At(states->states, current).clip) {
        return;
    }
    // A track that switches something on runs its callbacks, and they may play another state.
    const int state = current;
    const float time = progress * At(states->states, state).clip->duration;
    // Checked before each track: once a callback has played another state, the old state's
    // remaining tracks are skipped, and the new state is posed by the next Advance.
    for (int i = 0; current == state && i < Count(At(bindings, state)); ++i) {
        At(At(bindings, state), i).Apply(time);
    }
}

void Animator::NotifyIkListeners() const {
    for (std::size_t i = 0; i < Owner().Components().size(); ++i) { // a listener may add some
        Component& component = *Owner().Components()[i];
        // IkListener doesn't derive from Component, so this casts across to another base of the
        // same object and gives null where there is none.
        if (auto* listener = component.IsLive() ? dynamic_cast<IkListener*>(&component) : nullptr) {
            component.Guard([&] { listener->OnAnimatorIk(OnlyLayer); });
        }
    }
}

Ref<Transform> Animator::Hips() const {
    return hips ? hips : FindDescendant(GetTransform(), "Hips");
}

int Animator::FindState(int hash) const {
    for (int i = 0; states && i < Count(states->states); ++i) {
        if (Hash(At(states->states, i).name) == hash) {
            return i;
        }
    }
    Log::Warning(fmt::format("the animator of \"{}\" has no such state", Escaped(Owner().Name())));
    return None;
}

int Animator::FindParameter(int hash, ParameterType type) const {
    for (int i = 0; states && i < Count(states->parameters); ++i) {
        const AnimatorParameter& each = At(states->parameters, i);
        const bool isTrigger = each.type == ParameterType::Trigger;
        // Triggers are matched as Bool, so the bool accessors reach them; a float or int request
        // for the same name finds nothing.
        if (Hash(each.name) == hash && (isTrigger ? ParameterType::Bool : each.type) == type) {
            return i;
        }
    }
    Log::Warning(
        fmt::format("the animator of \"{}\" has no such parameter", Escaped(Owner().Name())));
    return None;
}

double Animator::Parameter(int hash, ParameterType type) const {
    const int index = FindParameter(hash, type);
    // The list is first sized by a write, so until then a known parameter reads as 0.
    return index == None || parameters.empty() ? 0.0 : At(parameters, index);
}

void Animator::SetParameter(int hash, ParameterType type, double value) {
    if (const int index = FindParameter(hash, type); index != None) {
        parameters.resize(states->parameters.size());
        At(parameters, index) = value;
    }
}

float Animator::GetFloat(int parameter) const {
    return static_cast<float>(Parameter(parameter, ParameterType::Float));
}

int Animator::GetInteger(int parameter) const {
    return static_cast<int>(Parameter(parameter, ParameterType::Int));
}

bool Animator::GetBool(int parameter) const {
    // Reading doesn't clear a trigger: it stays set until false is written, or until Restart or
    // SetStates resets the values.
    return Parameter(parameter, ParameterType::Bool) != 0.0;
}

void Animator::SetFloat(int parameter, float value) {
    SetParameter(parameter, ParameterType::Float, value);
}

void Animator::SetInteger(int parameter, int value) {
    SetParameter(parameter, ParameterType::Int, value);
}

void Animator::SetBool(int parameter, bool value) {
    SetParameter(parameter, ParameterType::Bool, value);
}

} // namespace Engine
