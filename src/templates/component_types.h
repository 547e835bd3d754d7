/*
 * Declares the one call that adds the templates' component types to a registry.
 */
#pragma once

#include "templates/names.h"

namespace Engine {
class ComponentRegistry;
}

namespace VemorGame::Templates {

void RegisterComponentTypes(ComponentRegistry& registry);

} // namespace VemorGame::Templates
