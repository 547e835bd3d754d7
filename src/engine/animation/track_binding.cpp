/*
 * Turns the names in a track into a function that writes one value, so that the lookups happen
 * once and Apply has just to sample and call it. The constructor finds the object, then the
 * component if one is named, and asks ObjectWriter or ComponentWriter for the function. An empty
 * function means that the field is unknown or the keys don't fit, and the constructor turns it
 * into an AssetError. The functions capture bare addresses, which `holder` guards.
 */
#include "engine/animation/track_binding.h"

#include "engine/core/escaped.h"
#include "engine/core/type_name.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

namespace Engine {
namespace {

using Kind = AnimationTrack::Kind;
using Writer = std::function<void(const Vec4&)>;

/// Whether keys of a kind can drive a value of type T.
template <class T>
bool Drives(Kind kind) {
    if constexpr (std::is_same_v<T, bool>) {
        return kind == Kind::Switch;
    } else if constexpr (std::is_same_v<T, Color>) {
        return kind == Kind::Color;
    } else {
        // Number keys are accepted for a float and for a vector of any width here, but vector keys
        // must match the width: Vector2 keys on a Vec3 are refused. Quaternion keys fit no T and
        // are handled in ObjectWriter.
        return kind == Kind::Number || (kind == Kind::Vector2 && std::is_same_v<T, Vec2>) ||
               (kind == Kind::Vector3 && std::is_same_v<T, Vec3>) ||
               (kind == Kind::Vector4 && std::is_same_v<T, Vec4>);
    }
}

template <class T>
T Unpack(const Vec4& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(value.x);
    } else if constexpr (std::is_same_v<T, Color>) {
        const Vec4 rgba = glm::clamp(value, 0.0f, 1.0f); // an ease may overshoot
        return {rgba.r, rgba.g, rgba.b, rgba.a};
    } else {
        // A narrower vector takes the leading components: (1, 2, 3, 0) becomes the Vec3 (1, 2, 3).
        return T(value);
    }
}

/// Hands a track's values to `set` as a T. Empty if the keys are of another kind.
template <class T, class Setter>
Writer WriterOf(const AnimationTrack& track, Setter set) {
    if (!Drives<T>(track.kind)) {
        return nullptr;
    }
    return [set](const Vec4& value) { set(Unpack<T>(value)); };
}

Writer ObjectWriter(const AnimationTrack& track, Object& object) {
    Transform* pose = &object.GetTransform();
    if (track.field == "position") {
        return WriterOf<Vec3>(track, [pose](const Vec3& value) { pose->SetLocalPosition(value); });
    }
    if (track.field == "scale") {
        return WriterOf<Vec3>(track, [pose](const Vec3& value) { pose->SetLocalScale(value); });
    }
    // This test must precede the next one, which takes any other rotation keys as Euler degrees
    // and would refuse the Quaternion kind.
    if (track.field == "rotation" && track.kind == Kind::Quaternion) {
        return [pose](const Vec4& value) { pose->SetLocalRotation(ToQuat(value)); };
    }
    if (track.field == "rotation") {
        return WriterOf<Vec3>(
            track, [pose](const Vec3& degrees) { pose->SetLocalRotation(Euler(degrees)); });
    }
    if (track.field == "active") {
        return WriterOf<bool>(track, [&object](bool value) { object.SetActive(value); });
    }
    return nullptr;
}

/// For a field of any one of the listed types.
template <class T, class... Others>
Writer FieldWriter(const AnimationTrack& track, const Field& field) {
    // The types are tried in turn, so a Vec2 field passes over bool and float first. Once the type
    // matches, keys that don't fit it end the search with an empty writer. The value is stored
    // straight through the address, with no call to the component.
    if (T* address = field.As<T>()) {
        return WriterOf<T>(track, [address](const T& value) { *address = value; });
    }
    if constexpr (sizeof...(Others) > 0) {
        return FieldWriter<Others...>(track, field);
    }
    return nullptr;
}

Writer ComponentWriter(const AnimationTrack& track, Component& component) {
    // Comes before the described fields, so a field that a component describes as "enabled" can't
    // be reached by a track.
    if (track.field == "enabled") {
        return WriterOf<bool>(track, [&component](bool value) { component.SetEnabled(value); });
    }
    const Fields fields = Fields::Of(component);
    const Field* field = fields.Find(track.field);
    return field ? FieldWriter<bool, float, Vec2, Vec3, Vec4, Color>(track, *field) : nullptr;
}

Object& FindObject(const AnimationTrack& track, Object& root) {
    if (track.object.empty()) {
        return root;
    }
    const Ref<Transform> found = root.GetTransform().Find(track.object);
    if (!found) {
        throw AssetError(fmt::format("\"{}\" has no object \"{}\"", Escaped(root.Name()),
                                     Escaped(track.object)));
    }
    return found->Owner();
}

Component& FindComponent(const AnimationTrack& track, const Object& object) {
    for (const auto& component : object.Components()) {
        // The first match wins, so a second component of the same type on the object can't be
        // animated.
        if (TypeName(component->Type().info) == track.component) {
            return *component;
        }
    }
    throw AssetError(
        fmt::format("\"{}\" has no {}", Escaped(object.Name()), Escaped(track.component)));
}

} // namespace

TrackBinding::TrackBinding(const AnimationTrack& track, Object& root) : track(&track) {
    Object& object = FindObject(track, root);
    if (track.component.empty()) {
        holder = object;
        write = ObjectWriter(track, object);
    } else {
        Component& component = FindComponent(track, object);
        holder = component;
        write = ComponentWriter(track, component);
    }
    if (!write) {
        throw AssetError(
            fmt::format("\"{}\" has no field \"{}\" that takes such keys",
                        Escaped(track.component.empty() ? object.Name() : track.component),
                        Escaped(track.field)));
    }
}

void TrackBinding::Apply(float time) const {
    // The writer's captured addresses are good only while the holder lives, so this check must
    // come before the call.
    if (holder) {
        write(track->Sample(time));
    }
}

} // namespace Engine
