/*
 * Declares the call that lists the engine's component types in a registry.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterComponentTypes(ComponentRegistry& registry);

} // namespace Engine
