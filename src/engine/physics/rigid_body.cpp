/*
 * Turns pushes into changes of velocity and keeps the body on Physics's roster of dynamic bodies
 * while it is live and not kinematic. Linear effects apply at once; off-centre pushes are summed
 * up for the simulation.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/frame_time.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

namespace Engine {

void RigidBody::SetKinematic(bool value) {
    isKinematic = value;
    if (isKinematic) {
        velocity = angularVelocity = {};
        pushes = {};
    }
    UpdateSeat();
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (!isKinematic) {
        velocity += ToImpulse(force, mode) / mass;
    }
}

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    AddForce(force, mode);
    if (!isKinematic) {
        const Vec3 impulse = ToImpulse(force, mode);
        pushes.impulse += impulse;
        // Taken about the world's origin, so pushes at different points simply add up. Given the
        // summed impulse as well, the moment can later be moved to the centre of mass c by
        // subtracting `cross(c, impulse)`.
        pushes.moment += glm::cross(worldPoint, impulse);
    }
}

Vec3 RigidBody::ToImpulse(const Vec3& force, ForceMode mode) const {
    const bool ignoresMass = mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
    const bool lastsOneStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // AddForce divides by the mass again, which cancels it for the modes that ignore it. An
    // acceleration of 3 on a mass of 2 over a step of 0.02 is an impulse of 0.12, and a velocity
    // change of 0.06.
    return force * (ignoresMass ? mass : 1.0f) * (lastsOneStep ? Time::FixedStep : 1.0f);
}

void RigidBody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic);
}

void RigidBody::OnValidate() {
    if (mass <= 0.0f || drag < 0.0f || angularDrag < 0.0f) {
        throw ArgumentError("a rigid body's mass must be positive, and its drag not negative");
    }
}

void RigidBody::UpdateSeat() {
    const bool isSimulated = IsLive() && !isKinematic;
    if (isSimulated && !seat.IsTaken()) {
        Physics::Current().dynamicBodies.Add(*this, seat);
    } else if (!isSimulated && seat.IsTaken()) {
        Physics::Current().dynamicBodies.Remove(seat);
    }
}

} // namespace Engine
