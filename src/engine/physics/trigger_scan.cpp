/*
 * Finds the colliders that overlap triggers and notes each pair in the tracker. Run goes through
 * the layers, gathers the triggers that a layer meets, and scans that layer's solids and triggers
 * against them. The world shapes of the triggers are worked out once for each such layer, and a
 * cheap distance test spares most of the work for distant pairs.
 */
#include "engine/physics/trigger_scan.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_queries.h"

#include <algorithm>

namespace Engine {
namespace {

// glm::abs compiles to branches, which the scan cannot afford.
Vec3 Abs(const Vec3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float Largest(const Vec3& v) {
    return std::max(std::max(v.x, v.y), v.z);
}

/// No part of the collider is further than this from its object, however that is turned.
float Reach(const Collider& collider) {
    // The largest scale of any axis, without its sign, bounds them all. A centre 1 away and a half
    // size of length 5 under a scale of (1, -2, 1) give a reach of 12.
    const float scale = Largest(Abs(collider.GetTransform().WorldScale()));
    return (glm::length(collider.center) + glm::length(collider.LocalHalfSize())) * scale;
}

} // namespace

void TriggerScan::Run(const ColliderIndex& colliders, TouchTracker& overlaps) {
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (colliders.Solids(layer).empty() && colliders.Triggers(layer).empty()) {
            continue;
        }
        CollectTriggers(colliders, Layers::Current().MetBy(layer));
        if (!triggers.empty()) {
            Scan(colliders.Solids(layer), overlaps);
            // Triggers visit each other as well, so a pair may turn up from both sides; the
            // tracker keeps one of them.
            Scan(colliders.Triggers(layer), overlaps);
        }
    }
}

void TriggerScan::CollectTriggers(const ColliderIndex& colliders, LayerMask layers) {
    triggers.clear();
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (!layers.Contains(layer)) {
            continue;
        }
        for (Collider* collider : colliders.Triggers(layer)) {
            const Shape shape = collider->WorldShape();
            triggers.push_back({shape, shape.Extents(), collider, collider->Body()});
        }
    }
}

void TriggerScan::Scan(ColliderIndex::List visitors, TouchTracker& overlaps) const {
    for (Collider* visitor : visitors) {
        const Vec3 position = visitor->GetTransform().Position();
        const float reach = Reach(*visitor);
        for (const Trigger& trigger : triggers) {
            // The distance to the trigger's box along the axis where it is greatest, negative
            // inside. An offset of (5, 0, 0) from extents of 1 gives 4, so a visitor with a reach
            // of 3 is passed over before its world shape is worked out.
            const float gap =
                Largest(Abs(position - trigger.shape.pose.position) - trigger.extents);
            // Equal bodies are two parts of one thing, or two things without a body.
            if (gap <= reach && Overlap(trigger.shape, visitor->WorldShape()) &&
                visitor->Body() != trigger.body) {
                overlaps.Note(*trigger.collider, *visitor);
            }
        }
    }
}

} // namespace Engine
