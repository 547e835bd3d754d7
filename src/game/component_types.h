/*
 * Declares the call that adds the game's component classes to a registry.
 */
#pragma once

#include "game/names.h"

namespace Engine {
class ComponentRegistry;
}

namespace VemorGame {

void RegisterComponentTypes(ComponentRegistry& registry);

} // namespace VemorGame
