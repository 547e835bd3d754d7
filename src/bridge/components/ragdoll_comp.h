/*
 * Leads from an entity to its ragdoll, whose class is only declared here.
 */
#pragma once

#include "bridge/names.h"
#include "engine/core/ref.h"

namespace VemorGame::Mono {
class RagdollMono;
}

namespace Vemor::VemorEcsEngineIntegration::Components {

struct RagdollComp {
    Ref<::VemorGame::Mono::RagdollMono> ragdollMono;
};

} // namespace Vemor::VemorEcsEngineIntegration::Components
