#pragma once

#include "bridge/binding/transform_comp.h"
#include "ecs/system.h"
#include "game/components/human_generator_comp.h"
#include "game/shared/constants.h"
#include "game/shared/prefab_references.h"

namespace VemorGame::Systems {

/// Places each generator's first humans, breeds more while there is room, whoever owns it, and
/// keeps every standing human moving to its slot.
class HumanGeneratorSystem final : public System {
public:
    static constexpr float MovementSpeed = Constants::Speed;

    void Awake() override;
    void Update() override;

private:
    void Breed();
    Entity AddHuman(HumanGeneratorComp& generator);

    Injected<Filter<HumanGeneratorComp, TransformComp>> humanGeneratorFilter{this};
    float generatorTimer = 0.0f; // one for the whole level, so all generators breed together
    Injected<PrefabReferences> prefabReferences{this};
};

} // namespace VemorGame::Systems
