/*
 * Adds the tween demonstration's controller to the component registry, the single type registered
 * here.
 */
#include "tween/component_types.h"

#include "engine/scene/component_registry.h"
#include "tween/demo/tween_test_controller.h"

namespace Vemor::Tween {

void RegisterComponentTypes(ComponentRegistry& registry) {
    registry.Add<TweenTestController>();
}

} // namespace Vemor::Tween
