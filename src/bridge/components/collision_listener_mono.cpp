#include "bridge/components/collision_listener_mono.h"

#include "engine/scene/fields.h"

namespace Vemor::VemorEcsEngineIntegration::Components {

void CollisionListenerChildMono::Describe(Fields& fields) {
    fields("triggerMono", triggerMono);
}

void CollisionListenerChildMono::OnContactBegin(const Contact& contact) {
    if (triggerMono) {
        triggerMono->OnContactBegin(contact);
    }
}

void CollisionListenerChildMono::OnContactEnd(const Contact& contact) {
    if (triggerMono) {
        triggerMono->OnContactEnd(contact);
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::Components
