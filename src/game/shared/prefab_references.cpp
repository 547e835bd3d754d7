#include "game/shared/prefab_references.h"

#include "engine/assets/material.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

namespace VemorGame::Mono {

void PrefabReferences::Describe(Fields& fields) {
    fields("levelCompletePopupPrefab", levelCompletePopupPrefab);
    fields("levelFailedPopupPrefab", levelFailedPopupPrefab);
    fields("humanBaseMaterial", humanBaseMaterial);
    fields("humans", humans);
    fields("bridgeEntityPrefab", bridgeEntityPrefab);
    fields("bridgeHitEffectPrefab", bridgeHitEffectPrefab);
}

void PrefabReferences::OnValidate() {
    // Every tower, human and bridge looks its side up here.
    constexpr int Sides = static_cast<int>(HumanInfo::Type::Natural) + 1;
    if (Count(humans) != Sides) {
        throw ArgumentError(fmt::format("humans must hold {} entries, one for each side, not {}",
                                        Sides, Count(humans)));
    }
}

} // namespace VemorGame::Mono
