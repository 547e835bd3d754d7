/*
 * Declares the call that gives the bridge's component types to a registry.
 */
#pragma once

#include "bridge/names.h"

namespace Engine {
class ComponentRegistry;
}

namespace Vemor::VemorEcsEngineIntegration {

void RegisterComponentTypes(ComponentRegistry& registry);

} // namespace Vemor::VemorEcsEngineIntegration
