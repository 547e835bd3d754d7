/*
 * Names the layers as strings and pairs each name with a LayerIndex that turns into an engine
 * index on use. The strings serve calls that take names, such as building a mask, and the
 * LayerIndex constants serve places that want an int.
 */
#pragma once

#include "engine/scene/layers.h"

#include <string_view>

/// The layers of assets/layers.json.
namespace PhysicsLayers {

inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view TransparentFX = "TransparentFX";
inline constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view HumanGenerator = "HumanGenerator";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view HumanListener = "HumanListener";

/// Reads as the index that the layer has in the running engine.
struct LayerIndex {
    std::string_view name;

    // The name is looked up at each conversion, not when the constant is made, so the constants
    // below can be constexpr and follow whichever layers are current.
    operator int() const { return Engine::Layers::Current().Find(name); }
};

inline constexpr LayerIndex DefaultLayer{Default};
inline constexpr LayerIndex TransparentFXLayer{TransparentFX};
inline constexpr LayerIndex IgnoreRaycastLayer{IgnoreRaycast};
inline constexpr LayerIndex WaterLayer{Water};
inline constexpr LayerIndex UILayer{UI};
inline constexpr LayerIndex HumanGeneratorLayer{HumanGenerator};
inline constexpr LayerIndex PlayerLayer{Player};
inline constexpr LayerIndex EnemyLayer{Enemy};
inline constexpr LayerIndex HumanListenerLayer{HumanListener};

} // namespace PhysicsLayers
