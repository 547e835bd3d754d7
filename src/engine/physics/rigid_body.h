#pragma once

#include "engine/core/roster.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// What the vector given to RigidBody::AddForce stands for.
enum class ForceMode {
    Force = 0, // acts for one fixed step
    Impulse = 1,
    VelocityChange = 2, // an impulse that ignores the mass
    Acceleration = 3,   // a force that ignores the mass
};

/// Makes one body of the colliders on its object and below it, down to the next rigid body. The
/// simulation moves a dynamic body; a kinematic one goes wherever its transform is put.
class RigidBody final : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;         // per second
    float angularDrag = 0.05f; // per second
    bool useGravity = true;

    Vec3 velocity{};        // of the centre of mass; zero while kinematic
    Vec3 angularVelocity{}; // radians per second, in world space

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);

    // These change `velocity` at once, and the spin in the next step. A kinematic body ignores
    // them.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override { UpdateSeat(); }
    void OnDisable() override { UpdateSeat(); }

private:
    friend class SimulatedBody;

    /// The off-centre pushes since the last step. Only the simulation knows the centre of mass.
    struct Pushes {
        Vec3 impulse{};
        Vec3 moment{}; // about the world's origin
    };

    Vec3 ToImpulse(const Vec3& force, ForceMode mode) const;
    void UpdateSeat();

    bool isKinematic = false;
    Pushes pushes;
    RosterSeat seat; // taken while live and dynamic
};

} // namespace Engine
