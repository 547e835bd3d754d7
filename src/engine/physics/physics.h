#pragma once

#include "engine/core/roster.h"
#include "engine/core/service.h"
#include "engine/math/ray.h"
#include "engine/scene/layers.h"

#include <memory>
#include <optional>

namespace Engine {

class Collider;
class ColliderIndex;
class Joint;
class RigidBody;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{};          // on the collider
    Vec3 normal{};         // away from the collider
    float distance = 0.0f; // that the ray, or the sphere's centre, travelled
};

/// Queries, triggers and the rigid-body simulation. It must outlive the scene's objects.
class Physics : public Service<Physics> {
public:
    static constexpr Vec3 Gravity{0.0f, -9.81f, 0.0f};

    Physics();
    ~Physics();

    // Queries read the transforms as they are now, and count triggers too. A cast gives the nearest
    // hit; it ignores colliders that it starts inside, and hits nothing without a direction.
    std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, LayerMask layers) const;
    std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                     LayerMask layers) const;
    bool CheckSphere(const Vec3& center, float radius, LayerMask layers) const;

    /// Whether the frame loop calls Step. A scene load switches it on again.
    bool AutoSimulation() const { return autoSimulation; }
    void SetAutoSimulation(bool value) { autoSimulation = value; }

    /// Advances by Time::FixedStep, then sends the contact callbacks and the trigger callbacks.
    /// Not from inside one of those.
    void Step();

private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;

    struct Stepper;

    std::unique_ptr<ColliderIndex> colliders;
    Roster<RigidBody> dynamicBodies;
    Roster<Joint> joints;
    std::unique_ptr<Stepper> stepper;
    bool autoSimulation = true;
};

} // namespace Engine
