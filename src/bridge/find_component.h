#pragma once

#include "bridge/names.h"
#include "ecs/world.h"

namespace Vemor::VemorEcsEngineIntegration {

/// The entity's T, or null when it has none or is not alive. A loop that runs foreign callbacks
/// reads its rows through this, since a callback may have changed any row that is still to come.
template <class T>
T* FindComponent(Entity entity) {
    World* world = entity.world.Get();
    const bool found = world && world->IsEntityAlive(entity) && world->HasComponent<T>(entity);
    return found ? &world->GetComponent<T>(entity) : nullptr;
}

} // namespace Vemor::VemorEcsEngineIntegration
