#pragma once

#include "engine/scene/scene.h"
#include "lib/extensions/transform_extensions.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace VemorLib {
inline namespace GameObjectExtensions {

/// The object's first T, which is added when there is none.
template <class T>
Ref<T> VemAddComponentOnce(Object& object) {
    const Ref<T> present = object.GetComponent<T>();
    return present ? present : object.AddComponent<T>();
}

/// Destroys the object's first T, if any, at the end of the frame.
template <class T>
void RemoveComponent(Object& object) {
    Scene::Current().Destroy(object.GetComponent<T>());
}

/// Throws InvalidCastError for an object that is not laid out as a rectangle.
RectTransform& VemRectTransform(const Object& object);

/// The object's own buttons too, but none on inactive descendants.
void VemDisableChildButtons(const Object& object);

/// The object itself and every descendant.
void VemSetLayerApplyToChildren(Object& object, int layer);

template <class T>
std::vector<Ref<T>> VemGetComponentsInChildOnly(const Object& object) {
    return TransformExtensions::VemGetComponentsInChildOnly<T>(object.GetTransform());
}

} // namespace GameObjectExtensions
} // namespace VemorLib
