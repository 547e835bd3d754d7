#pragma once

#include "ecs/system.h"
#include "game/components/human_generator_comp.h"

namespace VemorGame::Systems {

/// The place for a camera that heeds the towers: it visits them and leaves them as they are. No
/// controller registers it.
class CameraSystem final : public System {
public:
    void Update() override;

private:
    Injected<Filter<HumanGeneratorComp>> humanGenerators{this};
};

} // namespace VemorGame::Systems
