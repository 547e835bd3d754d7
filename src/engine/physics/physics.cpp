/*
 * Answers queries by testing the world shape of every collider on the chosen layers, and runs the
 * physics step. A step simulates, scans for trigger overlaps and only then delivers what the two
 * trackers gathered. Queries need no step beforehand, since they don't use its results.
 */
#include "engine/physics/physics.h"

#include "engine/physics/shape_queries.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_scan.h"

namespace Engine {

struct Physics::Stepper {
    explicit Stepper(const Physics& physics)
        : simulation(*physics.colliders, physics.dynamicBodies, physics.joints) {}

    Simulation simulation;
    TriggerScan triggerScan;
    TouchTracker contacts{TouchTracker::Kind::Contact};
    TouchTracker overlaps{TouchTracker::Kind::Trigger};
};

// The stepper's constructor dereferences `colliders` and takes the two rosters, so it has to be
// made after them.
Physics::Physics()
    : colliders(std::make_unique<ColliderIndex>()), stepper(std::make_unique<Stepper>(*this)) {}

// Defined here because the header only declares Stepper and ColliderIndex, which the unique
// pointers must be able to delete.
Physics::~Physics() = default;

std::optional<RayHit> Physics::RayCast(const Ray& ray, float maxDistance, LayerMask layers) const {
    return SphereCast(ray, 0.0f, maxDistance, layers);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                          LayerMask layers) const {
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    if (unitRay.direction == Vec3{}) {
        return std::nullopt;
    }
    std::optional<RayHit> nearest;
    colliders->ForEach(layers, [&](Collider& collider) {
        const auto hit = Sweep(unitRay, radius, maxDistance, collider.WorldShape());
        // The strict comparison keeps the collider visited first when two are equally far.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
            nearest->collider = collider;
        }
    });
    return nearest;
}

bool Physics::CheckSphere(const Vec3& center, float radius, LayerMask layers) const {
    bool found = false;
    colliders->ForEach(layers, [&](const Collider& collider) {
        found = found || Overlap(collider.WorldShape(), Shape::Sphere(center, radius));
    });
    return found;
}

void Physics::Step() {
    stepper->simulation.Step(stepper->contacts);
    stepper->triggerScan.Run(*colliders, stepper->overlaps);
    // Callbacks may destroy anything, so they wait until both the simulation and the scan are
    // done.
    stepper->contacts.Deliver();
    stepper->overlaps.Deliver();
}

} // namespace Engine
