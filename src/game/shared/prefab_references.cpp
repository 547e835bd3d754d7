#include "game/shared/prefab_references.h"

#include "bridge/binding/game_object_entity.h"
#include "engine/assets/material.h"
#include "engine/core/type_name.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace VemorGame::Mono {
namespace {

std::size_t PartsOf(const Transform& top) {
    std::size_t parts = 1 + top.Owner().Components().size();
    for (const Transform* child : top.Children()) {
        parts += PartsOf(*child);
    }
    return parts;
}

/// The side of the humans that the template makes, as the first HumanSerialized on its root gives
/// it; none without one.
std::optional<HumanInfo::Type> SideMadeBy(const Object& human) {
    for (const auto& component : human.Components()) {
        if (TypeName(component->Type().info) == "HumanSerialized") {
            const Fields fields = Fields::Of(*component); // which the field found lies in
            const Field* side = fields.Find("side");
            if (const auto* type = side ? side->As<HumanInfo::Type>() : nullptr) {
                return *type;
            }
        }
    }
    return std::nullopt;
}

std::string_view NameOf(HumanInfo::Type side) {
    return NamesOf(side)[static_cast<std::size_t>(side)].name;
}

} // namespace

void PrefabReferences::Describe(Fields& fields) {
    // Each outcome converts its popup, and every drag places a bridge and its burst, each of them
    // an entity.
    // The outcome's popup goes on to the next level, or plays this one again.
    fields("levelCompletePopupPrefab", levelCompletePopupPrefab)
        .NotNull()
        .HoldingBelow<GameObjectEntity>()
        .HoldingBelow("ContinueButtonSerialized")
        .Holding<Canvas>() // by which it is drawn and clicked, above the level
        .Lasting();
    fields("levelFailedPopupPrefab", levelFailedPopupPrefab)
        .NotNull()
        .HoldingBelow<GameObjectEntity>()
        .HoldingBelow("RestartButtonSerialized")
        .Holding<Canvas>()
        .Lasting();
    fields("humanBaseMaterial", humanBaseMaterial);
    fields("humans", humans);
    fields("bridgeEntityPrefab", bridgeEntityPrefab)
        .NotNull()
        .Holding<GameObjectEntity>()
        .Holding("BridgeSerialized")
        .Lasting();
    fields("bridgeHitEffectPrefab", bridgeHitEffectPrefab)
        .NotNull()
        .Holding<GameObjectEntity>()
        .EndsItself()        // and so goes back to its pool
        .SwitchedOnByPlay(); // as each pooled view is taken
}

void PrefabReferences::OnValidate() {
    // Every tower, human and bridge looks its side up here.
    constexpr int Sides = static_cast<int>(HumanInfo::Type::Natural) + 1;
    if (Count(humans) != Sides) {
        throw ArgumentError(fmt::format("humans must hold {} entries, one for each side, not {}",
                                        Sides, Count(humans)));
    }
    for (int side = 0; side < Sides; ++side) {
        const Template human = humans[static_cast<std::size_t>(side)].humanEntityPrefab;
        if (!human) {
            continue; // refused as its field declares
        }
        if (const std::size_t parts = PartsOf(human->GetTransform()); parts > MostPartsOfAHuman) {
            throw ArgumentError(
                fmt::format("humans[{}].humanEntityPrefab may make at most {} objects and "
                            "components, not {}",
                            side, MostPartsOfAHuman, parts));
        }
        // Each side places its own, and its humans fight for the side that they are given.
        const auto type = static_cast<HumanInfo::Type>(side);
        if (const auto made = SideMadeBy(*human); made && *made != type) {
            throw ArgumentError(fmt::format("humans[{}].humanEntityPrefab makes humans of the side "
                                            "{}, where this entry is for the side {}",
                                            side, NameOf(*made), NameOf(type)));
        }
    }
}

std::optional<std::size_t> PrefabReferences::TimesPlaced(Template placed) const {
    // Play places the humans, their deaths, the bridges and their bursts again and again.
    const bool again =
        placed == bridgeEntityPrefab || placed == bridgeHitEffectPrefab ||
        std::ranges::any_of(humans, [&](const HumanInfo& looks) {
            return placed == looks.humanEntityPrefab || placed == looks.deathEffectEntityPrefab;
        });
    if (again) {
        return std::nullopt;
    }
    return 1; // the outcome's popup, once the level is decided
}

} // namespace VemorGame::Mono
