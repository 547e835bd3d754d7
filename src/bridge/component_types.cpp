/*
 * Names the bridge's scene components to the engine's registry, in a single call that covers
 * bindings, listeners and authoring components.
 */
#include "bridge/component_types.h"

#include "bridge/authoring/animator_serialized.h"
#include "bridge/authoring/destroy_serialized.h"
#include "bridge/authoring/physics_serialized.h"
#include "bridge/authoring/ragdoll_serialized.h"
#include "bridge/binding/game_object_entity.h"
#include "bridge/components/collision_listener_mono.h"
#include "bridge/components/ik_listener_mono.h"
#include "bridge/components/trigger_mono.h"
#include "bridge/editor/debug_entity_mono.h"
#include "engine/scene/component_registry.h"

namespace Vemor::VemorEcsEngineIntegration {

void RegisterComponentTypes(ComponentRegistry& registry) {
    registry.Add<GameObjectEntity, EcsEngineDebug::DebugEntityMono>();
    // The child types are listed too: both describe a triggerMono field, and TriggerMono::ListenTo
    // adds a TriggerChildMono at run time.
    registry.Add<CollisionListenerMono, CollisionListenerChildMono, IKListenerMono, TriggerMono,
                 TriggerChildMono>();
    // SerializedComponent is not among them; its AddComponent is pure virtual, so it can't be
    // instantiated.
    registry.Add<AnimatorSerialized, CollisionListenerSerialized, DestroyEffectSerialized,
                 DestroyLaterSerialized, DestroyOutOfScreenSerialized, RagdollSerialized,
                 RigidBodySerialized, TriggerSerialized>();
}

} // namespace Vemor::VemorEcsEngineIntegration
