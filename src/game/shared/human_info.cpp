#include "game/shared/human_info.h"

#include "bridge/binding/game_object_entity.h"
#include "engine/assets/material.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace VemorGame::Mono {

void HumanInfo::Describe(Fields& fields) {
    // Towers and gates make an entity of the one, with its side and its look in the crowd, and
    // every fight an entity of the other. A gate knows a walker by the collider that enters it,
    // on the object of the walker's binding.
    fields("humanEntityPrefab", humanEntityPrefab)
        .NotNull()
        .Holding<GameObjectEntity>()
        .Holding("HumanSerialized")
        .Holding("AnimationMeshSerialized")
        .Holding<Collider>()
        .Lasting();
    fields("deathEffectEntityPrefab", deathEffectEntityPrefab)
        .NotNull()
        .Holding<GameObjectEntity>()
        .EndsItself()        // and so goes back to its pool
        .SwitchedOnByPlay(); // as each pooled view is taken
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
