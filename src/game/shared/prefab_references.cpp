#include "game/shared/prefab_references.h"

#include "engine/assets/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_budget.h"

#include <fmt/core.h>

namespace VemorGame::Mono {
namespace {

/// Counts the objects and components of a tree, and spends what they would cost a scene.
void Weigh(const Transform& top, std::size_t& parts, SceneBudget& budget) {
    parts += 1 + top.Owner().Components().size();
    for (const auto& component : top.Owner().Components()) {
        component->Spend(budget);
    }
    for (const Transform* child : top.Children()) {
        Weigh(*child, parts, budget);
    }
}

/// A scene's budget counts each place of a tower as one human of a few parts, and no more.
void RequireLight(Template human, int side) {
    if (!human) {
        return;
    }
    std::size_t parts = 0;
    SceneBudget budget;
    Weigh(human->GetTransform(), parts, budget);
    if (parts > PrefabReferences::MostPartsOfAHuman || budget.HasSpent()) {
        throw ArgumentError(fmt::format(
            "humans[{}].humanEntityPrefab may make at most {} objects and components, and nothing "
            "that a scene's budget counts; it makes {}{}",
            side, PrefabReferences::MostPartsOfAHuman, parts,
            budget.HasSpent() ? ", and some of them count" : ""));
    }
}

} // namespace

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
    for (int side = 0; side < Sides; ++side) {
        RequireLight(humans[static_cast<std::size_t>(side)].humanEntityPrefab, side);
    }
}

} // namespace VemorGame::Mono
