#pragma once

#include "bridge/names.h"
#include "ecs/entity.h"

#include <functional>

namespace Vemor::VemorEcsEngineIntegration::Components {

/// Has CallLaterSystem run `action` on the entity once, and is removed after it.
struct CallLaterComp {
    float timer = 0.0f; // seconds left
    std::function<void(Entity)> action;
};

} // namespace Vemor::VemorEcsEngineIntegration::Components
