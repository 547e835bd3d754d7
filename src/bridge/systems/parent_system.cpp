/*
 * Places each follower from its parent's pose at every run, first for links to an entity, then for
 * links to a transform. Followers are taken in filter order, not by depth, so one that follows
 * another follower uses whatever pose that one has at that moment.
 */
#include "bridge/systems/parent_system.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {
namespace {

template <class Link>
void Follow(const Transform& parent, const Link& link, const TransformComp& follower) {
    // The link's rotation stands on the right, so it applies within the parent's frame.
    follower.transform->SetPose(parent.TransformPoint(link.localPosition),
                                parent.Rotation() * link.localRotation);
}

} // namespace

void ParentSystem::Update() {
    for (int i : *parentFilter) {
        const ParentComp& link = parentFilter->Get1(i);
        if (link.parentEntity.IsAlive()) {
            const Transform& parent = TransformOf(link.parentEntity);
            Follow(parent, link, parentFilter->Get2(i));
        } else {
            parentFilter->GetEntity(i).Destroy();
        }
    }
    for (int i : *parentTransformFilter) {
        const ParentTransformComp& link = parentTransformFilter->Get1(i);
        if (link.parentTransform) {
            Follow(*link.parentTransform, link, parentTransformFilter->Get2(i));
        } else {
            parentTransformFilter->GetEntity(i).Destroy();
        }
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::Systems
