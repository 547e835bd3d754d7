#pragma once

#include "bridge/names.h"
#include "ecs/system.h"

namespace Vemor::VemorEcsEngineIntegration {

/// Turns every active scene object that has a binding into an entity. It is registered first, so
/// that the other systems find those entities when they wake.
class LevelLoadingSystem final : public System {
public:
    void Awake() override;
};

} // namespace Vemor::VemorEcsEngineIntegration
