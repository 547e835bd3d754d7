#pragma once

#include "bridge/names.h"
#include "ecs/entity.h"
#include "engine/scene/transform.h"

// Following without a place in the scene's hierarchy; see ParentSystem.
namespace Vemor::VemorEcsEngineIntegration::Components {

struct ParentComp {
    Entity parentEntity;
    Vec3 localPosition{};
    Quat localRotation = NoRotation;
};

struct ParentTransformComp {
    Ref<Transform> parentTransform;
    Vec3 localPosition{};
    Quat localRotation = NoRotation;
};

/// No system acts on this one.
struct ParentNoRotationSyncComp {
    Entity parentEntity;
    Vec3 localPosition{};
};

} // namespace Vemor::VemorEcsEngineIntegration::Components
