/*
 * Gives the entity an AnimatorComp that points at the authored animator and, when listenIk is set,
 * an IK listener as well.
 */
#include "bridge/authoring/animator_serialized.h"

#include "bridge/binding/game_object_entity.h"
#include "bridge/components/animator_comp.h"
#include "bridge/components/ik_listener_mono.h"
#include "engine/core/escaped.h"
#include "engine/core/log.h"

namespace Vemor::VemorEcsEngineIntegration::SerializedComponents {

void AnimatorSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("animator", animator).NotNull().Active(); // a popup opens and closes by it
    fields("listenIk", listenIk);
}

void AnimatorSerialized::AddComponent(Entity entity, World&) {
    // Returns before anything is added, so the entity never carries an AnimatorComp without an
    // animator from here.
    if (!animator) {
        Log::Error("the AnimatorSerialized on \"" + Escaped(Owner().Name()) + "\" has no animator");
        return;
    }
    AnimatorComp& comp = entity.AddComponent<AnimatorComp>();
    comp.animator = animator;
    if (listenIk) {
        // The listener sits on the animator's object, which may lie below this one.
        comp.ikListener = GameObjectEntity::AddForEntity<IKListenerMono>(entity, animator->Owner());
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::SerializedComponents
