#pragma once

#include "bridge/binding/game_object_entity_pool.h"

namespace Vemor::VemorEcsEngineIntegration {

/// The current scene's view pools, one per template.
class PoolManager final : public Behaviour {
public:
    static GameObjectEntityPool& GetPool(Template original);
};

} // namespace Vemor::VemorEcsEngineIntegration
