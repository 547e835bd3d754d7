/*
 * Hands the entity the authored RagdollMono in a RagdollComp. A null reference is passed on as it
 * is, without the log entry that AnimatorSerialized makes.
 */
#include "bridge/authoring/ragdoll_serialized.h"

#include "bridge/components/ragdoll_comp.h"

namespace Vemor::VemorEcsEngineIntegration::SerializedComponents {

void RagdollSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("ragdollMono", ragdollMono);
}

void RagdollSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<RagdollComp>().ragdollMono = ragdollMono;
}

} // namespace Vemor::VemorEcsEngineIntegration::SerializedComponents
