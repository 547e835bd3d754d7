#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/simulated_body.h"

#include <memory>

namespace Engine {

/// Bullet's copy of one joint, in the world for as long as this lives.
class SimulatedJoint {
public:
    /// Shared, because a constraint must leave the world ahead of its bodies.
    struct Ends {
        std::shared_ptr<SimulatedBody> body;
        std::shared_ptr<SimulatedBody> connected; // null for the world

        bool operator==(const Ends&) const = default;
    };

    SimulatedJoint(btDynamicsWorld& world, Joint& joint, Ends ends);
    ~SimulatedJoint();

    /// False once the joint was given other ends, or one of its bodies was replaced.
    bool Fits(const Ends& currentEnds) const { return ends == currentEnds && IsBound(); }

    /// Before a step: takes the settings from the component.
    void Load();
    /// After a step: closes the gap of a projected joint, and says whether there was one.
    bool Project();

private:
    bool IsBound() const;
    btRigidBody& ConnectedBody() const;
    std::unique_ptr<btTypedConstraint> MakeConstraint() const;

    btDynamicsWorld& world;
    Ref<Joint> joint;
    Ends ends;
    btTransform inBody;
    btTransform inConnected;
    std::unique_ptr<btTypedConstraint> constraint;
};

} // namespace Engine
