#pragma once

#include "engine/math/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/object.h"
#include "game/names.h"

#include <cstdint>

namespace Engine {
struct Material;
template <class E>
struct EnumName;
} // namespace Engine

namespace VemorGame::Mono {

/// What one side looks like.
struct HumanInfo {
    /// The side of a generator, a human or a bridge.
    enum class Type : std::int32_t { Player, Enemy, Natural };

    Template humanEntityPrefab;
    Template deathEffectEntityPrefab;
    Asset<Material> humanMaterial;
    Asset<Material> generatorMaterial; // of the poles and the flag
    Color pathColor;                   // of the bridges

    void Describe(Fields& fields);
};

std::span<const EnumName<HumanInfo::Type>> NamesOf(HumanInfo::Type);

} // namespace VemorGame::Mono
