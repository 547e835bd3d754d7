#pragma once

#include "bridge/binding/game_object_entity_pool.h"
#include "lib/core/engine_singleton.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Vemor::VemorEcsEngineIntegration {

/// The current scene's view pools, one per template. They go away with the scene.
class PoolManager final : public ::VemorLib::Core::EngineSingleton<PoolManager> {
public:
    static inline const ::VemorLib::Core::EngineSingletonAttribute SingletonAttribute{
        ::VemorLib::Core::EngineSingletonAttribute::Type::CreateOnNewGameObject, true, ""};

    /// Made at the first request.
    static GameObjectEntityPool& GetPool(Template original);

private:
    static std::unique_ptr<GameObjectEntityPool> CreatePool(Template original);

    /// By the template's instance id.
    std::unordered_map<std::uint64_t, std::unique_ptr<GameObjectEntityPool>> poolMap;
};

} // namespace Vemor::VemorEcsEngineIntegration
