#pragma once

#include "engine/core/roster.h"
#include "engine/physics/pose.h"
#include "engine/physics/rigid_body.h"

#include <limits>
#include <span>

namespace Engine {

template <class E>
struct EnumName;

/// Ties the rigid body on its object to another one, which it then no longer collides with. The
/// joint is at rest in the pose that the two had when it was created or last given other ends.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody; // null ties the body to the world
    Vec3 anchor{};                // the pivot, in the object's own space

    /// Gives the joint extra solver passes. Without them it yields more under strain.
    bool enablePreprocessing = true;

    /// Whether a body that was torn away from the pivot is put back after each step.
    virtual bool IsProjected() const { return false; }

    void Describe(Fields& fields) override;
    void OnCreate() override { Bind(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SimulatedJoint;

    struct Binding {
        Ref<RigidBody> connectedBody;
        Vec3 anchor{};
        Pose inBody; // the pivot, with the axes of the joint's object
        Pose inConnected;
    };

    void Bind();

    Binding binding;
    RosterSeat seat;
};

/// Allows no movement at all.
class FixedJoint final : public Joint {};

/// A ball joint with limits, like a shoulder.
class CharacterJoint final : public Joint {
public:
    Vec3 twistAxis = Axis::Up; // along the limb, in the object's own space
    float twistLimit = 30.0f;  // degrees to either side
    float swingLimit = 45.0f;  // degrees away from the twist axis
    bool enableProjection = false;

    bool IsProjected() const override { return enableProjection; }
    void Describe(Fields& fields) override;
};

/// A damped spring that turns a joint.
struct JointDrive {
    float positionSpring = 0.0f; // torque per radian
    float positionDamper = 0.0f; // torque per radian per second
    float maximumForce = std::numeric_limits<float>::max();

    void Describe(Fields& fields);
};

enum class JointProjectionMode { None, PositionAndRotation };

std::span<const EnumName<JointProjectionMode>> NamesOf(JointProjectionMode);

/// A ball joint that turns freely, or as its drives make it.
class ConfigurableJoint final : public Joint {
public:
    JointDrive angularXDrive; // about the object's own x axis
    JointDrive angularYZDrive;

    /// Leads from the wanted rotation back to the one at rest: `Inverse(wanted) * rest`, with both
    /// taken relative to the connected body.
    Quat targetRotation = NoRotation;

    JointProjectionMode projectionMode = JointProjectionMode::None;

    bool IsProjected() const override { return projectionMode != JointProjectionMode::None; }
    void Describe(Fields& fields) override;
};

} // namespace Engine
