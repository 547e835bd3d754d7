/*
 * Adds the controller that runs the self-tests to the registry passed in by the caller.
 */
#include "ecs/self_tests/component_types.h"

#include "ecs/self_tests/test_controller.h"
#include "engine/scene/component_registry.h"

namespace Vemor::Ecs {

void RegisterComponentTypes(Engine::ComponentRegistry& registry) {
    registry.Add<Tests::TestController>();
}

} // namespace Vemor::Ecs
