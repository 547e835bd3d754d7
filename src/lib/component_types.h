#pragma once

namespace Engine {
class ComponentRegistry;
} // namespace Engine

namespace VemorLib {

void RegisterComponentTypes(Engine::ComponentRegistry& registry);

} // namespace VemorLib
