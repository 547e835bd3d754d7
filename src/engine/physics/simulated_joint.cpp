/*
 * Builds and maintains the Bullet constraint for one joint component. The constructor turns the
 * joint's binding into a frame in each body's mass space and picks a constraint by the joint's
 * class. Load refreshes the settings before a step, and Project pulls the joint's own body back
 * afterwards if the anchors have drifted apart. The destructor removes the constraint while `ends`
 * still keeps both bodies alive.
 */
#include "engine/physics/simulated_joint.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/driven_ball_constraint.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

namespace Engine {
namespace {

constexpr int PreprocessedPasses = 40;
// Bullet takes -1 as the number of passes set for the whole world.
constexpr int WorldsPasses = -1;
constexpr float MaxProjectedGap = 0.05f;

/// Bullet's cone twists about x.
btTransform TwistFrame(const CharacterJoint& joint) {
    // The rotation takes x to the joint's axis, for example a quarter turn about z for an axis
    // along y. A zero axis has no direction, so the frame stays unturned.
    const Vec3 axis = Normalized(joint.twistAxis);
    return ToBullet(Pose{.rotation = axis == Vec3{} ? NoRotation : Quat(Axis::Right, axis)});
}

} // namespace

SimulatedJoint::SimulatedJoint(btDynamicsWorld& world, Joint& joint, Ends jointEnds)
    : world(world), joint(joint), ends(std::move(jointEnds)) {
    // The binding lives in the component, so a copy that is made anew because a body was replaced
    // keeps the old rest pose instead of adopting the current, perhaps stretched, one.
    if (!IsBound()) {
        joint.Bind();
    }
    const Pose& farEnd = joint.binding.inConnected;
    inBody = ToBullet(ends.body->ToMassSpace(joint.binding.inBody));
    // Without a connected body the far end is in world space already, which suits Bullet's fixed
    // body at the origin.
    inConnected = ToBullet(ends.connected ? ends.connected->ToMassSpace(farEnd) : farEnd);
    constraint = MakeConstraint();
    world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

SimulatedJoint::~SimulatedJoint() {
    world.removeConstraint(constraint.get());
}

bool SimulatedJoint::IsBound() const {
    return joint->binding.connectedBody == joint->connectedBody &&
           joint->binding.anchor == joint->anchor;
}

btRigidBody& SimulatedJoint::ConnectedBody() const {
    return ends.connected ? ends.connected->Get() : btTypedConstraint::getFixedBody();
}

std::unique_ptr<btTypedConstraint> SimulatedJoint::MakeConstraint() const {
    btRigidBody& body = ends.body->Get();
    if (const auto* driven = dynamic_cast<const ConfigurableJoint*>(joint.Get())) {
        return std::make_unique<DrivenBallConstraint>(*driven, body, ConnectedBody(), inBody,
                                                      inConnected);
    }
    if (const auto* limited = dynamic_cast<const CharacterJoint*>(joint.Get())) {
        const btTransform twist = TwistFrame(*limited);
        return std::make_unique<btConeTwistConstraint>(body, ConnectedBody(), inBody * twist,
                                                       inConnected * twist);
    }
    // A joint of any other class holds its two ends rigidly.
    return std::make_unique<btFixedConstraint>(body, ConnectedBody(), inBody, inConnected);
}

void SimulatedJoint::Load() {
    constraint->setOverrideNumSolverIterations(joint->enablePreprocessing ? PreprocessedPasses
                                                                          : WorldsPasses);
    // Set again before each step, so changed limits take effect without a new constraint. Bullet
    // wants radians: a swing of 30 degrees becomes about 0.52.
    if (const auto* limited = dynamic_cast<const CharacterJoint*>(joint.Get())) {
        const float swing = limited->swingLimit * DegToRad;
        static_cast<btConeTwistConstraint&>(*constraint)
            .setLimit(swing, swing, limited->twistLimit * DegToRad);
    }
}

bool SimulatedJoint::Project() {
    if (!joint->IsProjected() || !ends.body->IsDynamic()) {
        return false;
    }
    btRigidBody& body = ends.body->Get();
    // Points from the body's own anchor to the far one, in world space. A gap of 0.04 is left to
    // the solver, while one of 0.1 is closed in full. Only the joint's own body moves, and its
    // rotation and velocity stay as they are.
    const btVector3 gap = ConnectedBody().getWorldTransform() * inConnected.getOrigin() -
                          body.getWorldTransform() * inBody.getOrigin();
    const bool isTorn = gap.length() > MaxProjectedGap;
    if (isTorn) {
        body.translate(gap);
    }
    return isTorn;
}

} // namespace Engine
