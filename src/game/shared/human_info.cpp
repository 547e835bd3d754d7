#include "game/shared/human_info.h"

#include "engine/assets/material.h"
#include "engine/scene/fields.h"

namespace VemorGame::Mono {

void HumanInfo::Describe(Fields& fields) {
    fields("humanEntityPrefab", humanEntityPrefab);
    fields("deathEffectEntityPrefab", deathEffectEntityPrefab);
    fields("humanMaterial", humanMaterial);
    fields("generatorMaterial", generatorMaterial);
    fields("pathColor", pathColor);
}

std::span<const EnumName<HumanInfo::Type>> NamesOf(HumanInfo::Type) {
    using enum HumanInfo::Type;
    static constexpr EnumName<HumanInfo::Type> names[] = {
        {"Player", Player}, {"Enemy", Enemy}, {"Natural", Natural}};
    return names;
}

} // namespace VemorGame::Mono
