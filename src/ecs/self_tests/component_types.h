/*
 * Declares the registration function, with the registry only forward-declared because it is passed
 * by reference.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Vemor::Ecs {

void RegisterComponentTypes(Engine::ComponentRegistry& registry);

} // namespace Vemor::Ecs
