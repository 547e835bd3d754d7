#include "game/shared/prefab_references.h"

#include "engine/assets/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_budget.h"

#include <fmt/core.h>

#include <limits>

namespace VemorGame::Mono {
namespace {

struct Weight {
    std::size_t parts = 0; // objects and components
    SceneBudget spent;     // what they would cost a scene
};

void Weigh(const Transform& top, Weight& weight) {
    weight.parts += 1 + top.Owner().Components().size();
    for (const auto& component : top.Owner().Components()) {
        component->Spend(weight.spent);
    }
    for (const Transform* child : top.Children()) {
        Weigh(*child, weight);
    }
}

/// Play places these again and again, and the scene's budget counts none of what they hold, so
/// they may hold nothing that it counts. A human is also counted as one place of a tower, of a few
/// parts at most.
void RequirePlaceable(Template placed, std::string_view field, std::size_t mostParts) {
    if (!placed) {
        return;
    }
    Weight weight;
    Weigh(placed->GetTransform(), weight);
    if (weight.spent.HasSpent()) {
        throw ArgumentError(fmt::format(
            "{} holds something that a scene's budget counts, which play would place again and "
            "again",
            field));
    }
    if (weight.parts > mostParts) {
        throw ArgumentError(fmt::format("{} may make at most {} objects and components, not {}",
                                        field, mostParts, weight.parts));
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
    constexpr std::size_t AnyParts = std::numeric_limits<std::size_t>::max();
    for (int side = 0; side < Sides; ++side) {
        const HumanInfo& looks = humans[static_cast<std::size_t>(side)];
        RequirePlaceable(looks.humanEntityPrefab, fmt::format("humans[{}].humanEntityPrefab", side),
                         MostPartsOfAHuman);
        RequirePlaceable(looks.deathEffectEntityPrefab,
                         fmt::format("humans[{}].deathEffectEntityPrefab", side), AnyParts);
    }
    RequirePlaceable(bridgeEntityPrefab, "bridgeEntityPrefab", AnyParts);
    RequirePlaceable(bridgeHitEffectPrefab, "bridgeHitEffectPrefab", AnyParts);
}

} // namespace VemorGame::Mono
