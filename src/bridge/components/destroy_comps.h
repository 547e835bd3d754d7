#pragma once

#include "bridge/names.h"
#include "ecs/component_markers.h"
#include "engine/scene/object.h"

// The ways to ask DestroySystem for an entity's end.
namespace Vemor::VemorEcsEngineIntegration::Components {

/// At the system's next run.
struct DestroyComp : IComponentIgnoreData {};

struct DestroyLaterComp {
    float lifeTime = 0.0f; // seconds left
};

/// Once a box around the entity's position has left the main camera's view.
struct DestroyOutOfScreenComp {
    Vec3 boundSize{};
};

/// A pooled view left behind when DestroyComp or DestroyLaterComp ends the entity. Those two then
/// work only on an entity that has a TransformComp.
struct DestroyEffectComp {
    Template effectViewPrefab;
    float effectLifeTime = 0.0f; // seconds
    Vec3 effectLocalPos{};       // in the entity's own space
    Vec3 effectLocalRotation{};  // Euler angles, in degrees
};

} // namespace Vemor::VemorEcsEngineIntegration::Components
