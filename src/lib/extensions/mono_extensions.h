#pragma once

#include "lib/extensions/game_object_extensions.h"

/// These act on the behaviour's object.
namespace VemorLib {
inline namespace MonoExtensions {

inline RectTransform& VemRectTransform(const Component& behaviour) {
    return GameObjectExtensions::VemRectTransform(behaviour.Owner());
}

template <class T>
void RemoveComponent(Behaviour& behaviour) {
    GameObjectExtensions::RemoveComponent<T>(behaviour.Owner());
}

} // namespace MonoExtensions
} // namespace VemorLib
