#pragma once

#include "engine/core/checked_index.h"
#include "game/shared/human_info.h"

namespace VemorGame::Mono {

/// The templates and materials that a level's systems share.
class PrefabReferences final : public Behaviour {
public:
    /// Objects and components of the template of a human, which a tower places once for each of
    /// its places: the shipped one makes 6. What the template places in turn is counted apart.
    static constexpr std::size_t MostPartsOfAHuman = 8;

    Template levelCompletePopupPrefab;
    Template levelFailedPopupPrefab;
    Asset<Material> humanBaseMaterial; // of the part of a human that looks alike on every side
    std::vector<HumanInfo> humans;     // by HumanInfo::Type
    Template bridgeEntityPrefab;
    Template bridgeHitEffectPrefab;

    const HumanInfo& Side(HumanInfo::Type type) const { return At(humans, static_cast<int>(type)); }

    void Describe(Fields& fields) override;
    void OnValidate() override;
    std::optional<std::size_t> TimesPlaced(Template placed) const override;
};

} // namespace VemorGame::Mono
