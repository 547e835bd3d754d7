/*
 * Declares the entry point that registers the tween component types.
 */
#pragma once

#include "tween/names.h"

namespace Engine {
class ComponentRegistry;
}

namespace Vemor::Tween {

void RegisterComponentTypes(ComponentRegistry& registry);

} // namespace Vemor::Tween
