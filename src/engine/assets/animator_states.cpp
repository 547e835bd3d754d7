/*
 * Names the fields of an animator's states and parameters for reading, and checks the rules that
 * no single field can. Describe has to fill the records first; Validate then looks across both
 * lists and throws on the first broken rule.
 */
#include "engine/assets/animator_states.h"

#include "engine/core/escaped.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <set>

namespace Engine {

static std::span<const EnumName<AnimatorParameter::Type>> NamesOf(AnimatorParameter::Type) {
    using enum AnimatorParameter::Type;
    static constexpr EnumName<AnimatorParameter::Type> names[]{
        {"float", Float}, {"int", Int}, {"bool", Bool}, {"trigger", Trigger}};
    return names;
}

namespace {

// The views point into the entries' own strings, so the set must not outlive `entries`. States
// named idle, run and idle throw at the third, whose insert reports false.
std::set<std::string_view> DistinctNames(const auto& entries, std::string_view kind) {
    std::set<std::string_view> names;
    for (const auto& entry : entries) {
        if (entry.name.empty() || !names.insert(entry.name).second) {
            throw AssetError(fmt::format("each {} needs a name of its own, which \"{}\" is not",
                                         kind, Escaped(entry.name)));
        }
    }
    return names;
}

} // namespace

void AnimatorState::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("loop", loop);
    fields("speed", speed);
}

void AnimatorParameter::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
}

void AnimatorStates::Describe(Fields& fields) {
    fields("states", states);
    fields("default", defaultState);
    fields("parameters", parameters);
}

void AnimatorStates::Validate() const {
    DistinctNames(parameters, "parameter");
    // The call stands first so that the states' names are checked even when the default is empty.
    if (!DistinctNames(states, "state").contains(defaultState) && !defaultState.empty()) {
        throw AssetError(
            fmt::format("the default state \"{}\" is not listed", Escaped(defaultState)));
    }
}

} // namespace Engine
