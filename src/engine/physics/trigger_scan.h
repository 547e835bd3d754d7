#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/touch_tracker.h"

namespace Engine {

/// Finds what overlaps the triggers. Triggers are few and their visitors many and restless, so one
/// pass over the visitors beats keeping them in a broad phase.
class TriggerScan {
public:
    void Run(const ColliderIndex& colliders, TouchTracker& overlaps);

private:
    struct Trigger {
        Shape shape;
        Vec3 extents;
        Collider* collider;
        Ref<RigidBody> body;
    };

    void CollectTriggers(const ColliderIndex& colliders, LayerMask layers);
    void Scan(ColliderIndex::List visitors, TouchTracker& overlaps) const;

    std::vector<Trigger> triggers; // those that the layer being scanned meets
};

} // namespace Engine
