#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace App {

/// Lists the behaviours of every layer above the engine.
void RegisterComponentTypes(Engine::ComponentRegistry& registry);

} // namespace App
