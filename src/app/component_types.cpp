/*
 * Passes one registry through the registration function of each layer in turn, so a type that a
 * layer adds to its own function needs no change here, while a new layer needs a call of its own.
 */
#include "app/component_types.h"

#include "bridge/component_types.h"
#include "ecs/self_tests/component_types.h"
#include "game/component_types.h"
#include "lib/component_types.h"
#include "templates/component_types.h"
#include "tween/component_types.h"

namespace App {

void RegisterComponentTypes(Engine::ComponentRegistry& registry) {
    Vemor::Ecs::RegisterComponentTypes(registry);
    VemorLib::RegisterComponentTypes(registry);
    Vemor::VemorEcsEngineIntegration::RegisterComponentTypes(registry);
    Vemor::Tween::RegisterComponentTypes(registry);
    VemorGame::RegisterComponentTypes(registry);
    VemorGame::Templates::RegisterComponentTypes(registry);
}

} // namespace App
