#pragma once

#include "bridge/names.h"
#include "engine/core/ref.h"

namespace Engine {
class RigidBody;
}

namespace Vemor::VemorEcsEngineIntegration::Components {

struct RigidbodyComp {
    Ref<RigidBody> engineRigidbody; // null when the object has none
};

} // namespace Vemor::VemorEcsEngineIntegration::Components
