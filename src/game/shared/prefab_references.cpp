#include "game/shared/prefab_references.h"

#include "engine/assets/material.h"
#include "engine/scene/fields.h"

namespace VemorGame::Mono {

void PrefabReferences::Describe(Fields& fields) {
    fields("levelCompletePopupPrefab", levelCompletePopupPrefab);
    fields("levelFailedPopupPrefab", levelFailedPopupPrefab);
    fields("humanBaseMaterial", humanBaseMaterial);
    fields("humans", humans);
    fields("bridgeEntityPrefab", bridgeEntityPrefab);
    fields("bridgeHitEffectPrefab", bridgeHitEffectPrefab);
}

} // namespace VemorGame::Mono
