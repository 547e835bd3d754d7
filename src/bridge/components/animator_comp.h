/*
 * Leads from an entity to its animator; both classes are only declared here, so code that follows
 * the references includes their headers.
 */
#pragma once

#include "bridge/names.h"
#include "engine/core/ref.h"

namespace Engine {
class Animator;
}

namespace Vemor::VemorEcsEngineIntegration {
class IKListenerMono;
}

namespace Vemor::VemorEcsEngineIntegration::Components {

struct AnimatorComp {
    Ref<Animator> animator;
    Ref<IKListenerMono> ikListener; // null unless asked for
};

} // namespace Vemor::VemorEcsEngineIntegration::Components
