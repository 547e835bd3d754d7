#pragma once

#include "ecs/entity.h"
#include "engine/scene/behaviour.h"

namespace Vemor::EcsEngineDebug {

/// Pins an entity's handle to an object, where an inspector can find it.
class DebugEntityMono final : public Engine::Behaviour {
public:
    Ecs::Entity entity;
};

} // namespace Vemor::EcsEngineDebug
