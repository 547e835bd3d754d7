/*
 * Builds an animation clip from JSON, track by track and key by key. Each key's value settles or
 * confirms the kind of its track. Each finished track goes into the clip, which stretches to fit
 * it before a written duration has its say. An entry that breaks a rule is reported at its own
 * place in the source.
 */
#include "engine/assets/clip_reader.h"

#include "engine/assets/json_source.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace Engine {

static std::span<const EnumName<KeyEase>> NamesOf(KeyEase) {
    static constexpr EnumName<KeyEase> names[]{
        {"linear", KeyEase::Linear},  {"step", KeyEase::Step},   {"in", KeyEase::In},
        {"out", KeyEase::Out},        {"inOut", KeyEase::InOut}, {"inBack", KeyEase::InBack},
        {"outBack", KeyEase::OutBack}};
    return names;
}

namespace {

using Kind = AnimationTrack::Kind;

struct KeyValue {
    Kind kind;
    Vec4 value;
};

KeyValue ReadValue(const JsonSource& source) {
    const Json& json = source.Value();
    if (json.is_boolean()) {
        return {Kind::Switch, Vec4(source.ReadBool() ? 1.0f : 0.0f)};
    }
    if (json.is_string()) {
        const Color color = source.ReadColor();
        return {Kind::Color, {color.r, color.g, color.b, color.a}};
    }
    if (!json.is_array()) {
        return {Kind::Number, Vec4(source.ReadFloat())};
    }
    // An array of one asks for 2 floats and an array of five for 4, so the span stays inside
    // `value` and the mismatch is left to ReadFloats. Parts that are not read stay zero: [1, 2]
    // gives (1, 2, 0, 0).
    const std::size_t length = std::clamp<std::size_t>(json.size(), 2, 4);
    Vec4 value{};
    source.ReadFloats({glm::value_ptr(value), length});
    return {length == 2 ? Kind::Vector2 : length == 3 ? Kind::Vector3 : Kind::Vector4, value};
}

bool IsVector(Kind kind) {
    return kind == Kind::Vector2 || kind == Kind::Vector3 || kind == Kind::Vector4;
}

void AddKey(AnimationTrack& track, const JsonSource& source) {
    source.AllowOnly({"time", "value", "ease"});
    const float time = source.Get("time").ReadFloat();
    // The first key is held against 0 and a later one against the key before it. Equal times pass.
    if (time < (track.keys.empty() ? 0.0f : track.keys.back().time)) {
        source.Get("time").Fail("times cannot be negative or go backwards");
    }

    // Lone numbers may stand among vectors.
    const auto [kind, value] = ReadValue(source.Get("value"));
    // Keys 1, [0, 2], 3 make a Vector2 track: the first vector changes the kind from Number, and
    // the key 1 already holds (1, 1, 1, 1). A [1, 2, 3] after them fails, and so does a color
    // after a lone number.
    if (track.keys.empty() || (track.kind == Kind::Number && IsVector(kind))) {
        track.kind = kind;
    } else if (kind != track.kind && !(kind == Kind::Number && IsVector(track.kind))) {
        source.Get("value").Fail("not the same kind of value as the keys before it");
    }

    const KeyEase ease = source.GetOr("ease", KeyEase::Linear);
    // A switch has nothing between 0 and 1, so Step replaces whatever ease was written.
    track.keys.push_back({time, value, kind == Kind::Switch ? KeyEase::Step : ease});
}

AnimationTrack ReadTrack(const JsonSource& source) {
    source.AllowOnly({"object", "component", "field", "keys"});
    AnimationTrack track{.object = source.GetOr<std::string>("object", ""),
                         .component = source.GetOr<std::string>("component", ""),
                         .field = source.Get("field").ReadString()};
    if (track.object == ".") {
        track.object.clear();
    }
    for (const JsonSource& key : source.Get("keys").Elements()) {
        AddKey(track, key);
    }
    if (track.keys.empty()) {
        source.Get("keys").Fail("a track needs a key");
    }
    return track;
}

} // namespace

AnimationClip ReadClip(const JsonSource& source) {
    source.AllowOnly({"duration", "tracks"});
    AnimationClip clip;
    for (const JsonSource& track : source.Get("tracks").Elements()) {
        clip.Add(ReadTrack(track));
    }
    // With the last key at 1.5, leaving out "duration" gives 1.5. A written 1 wins, even though a
    // key lies beyond it.
    clip.duration = source.GetOr("duration", clip.duration);
    if (clip.duration < 0.0f) {
        source.Get("duration").Fail("cannot be negative");
    }
    return clip;
}

} // namespace Engine
