/*
 * Keeps a Bullet rigid body in line with the components it stands for. The constructor builds a
 * compound from the plan's parts, shifts it onto the centre of mass if the body is dynamic, and
 * adds it to the world. Around each step, Load carries pose and motion into Bullet and Store
 * carries a dynamic body's results back. Both convert through `massFrame`, since Bullet places a
 * body by its centre of mass.
 */
#include "engine/physics/simulated_body.h"

#include "engine/core/frame_time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr float SameLength = 1e-3f;
constexpr float SameAngle = 0.1f; // degrees

/// Bullet multiplies the two sides' values, which gives a coefficient of 0.6.
constexpr float Friction = 0.775f;
/// Per unit of mass, for a body without colliders: that of a ball one unit across.
constexpr float BareInertia = 0.1f;

bool AreAlike(const BodyPlan::Part& a, const BodyPlan::Part& b) {
    return a.collider == b.collider && a.layer == b.layer &&
           glm::distance(a.shape.halfSize, b.shape.halfSize) < SameLength &&
           glm::distance(a.shape.pose.position, b.shape.pose.position) < SameLength &&
           Angle(a.shape.pose.rotation, b.shape.pose.rotation) < SameAngle;
}

// Dividing, rather than multiplying by one minus the drag, only slows: however large a positive
// drag is, the velocity never turns round.
Vec3 Dragged(const Vec3& velocity, float drag) {
    return velocity / (1.0f + drag * Time::FixedStep);
}

} // namespace

// Parts are compared pairwise in order, so the same colliders in another order count as a
// different plan.
bool BodyPlan::Resembles(const BodyPlan& other) const {
    return mass == other.mass && std::ranges::equal(parts, other.parts, AreAlike);
}

SimulatedBody::SimulatedBody(btDynamicsWorld& world, BodyPlan bodyPlan)
    : world(world), plan(std::move(bodyPlan)), body(0.0f, nullptr, &compound) {
    BuildShape();
    if (IsDynamic()) {
        body.setMassProps(plan.mass, CenterOnMass());
    } else {
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // `Of` turns a collision object back into this one, so the address must stay the same while
    // the body is in the world.
    body.setUserPointer(this);
    body.setFriction(Friction);
    body.setActivationState(DISABLE_DEACTIVATION);
    // Starts a kinematic body where it already is; the first Load would otherwise see a leap from
    // Bullet's origin and give it a huge speed.
    body.setWorldTransform(CurrentMassPose());
    body.setInterpolationWorldTransform(body.getWorldTransform());
    // Comes after mass and flags are set, because Bullet picks the collision filter from them as
    // the body is added.
    world.addRigidBody(&body);
}

SimulatedBody::~SimulatedBody() {
    world.removeRigidBody(&body);
}

const SimulatedBody& SimulatedBody::Of(const btCollisionObject& object) {
    return *static_cast<const SimulatedBody*>(object.getUserPointer());
}

void SimulatedBody::BuildShape() {
    for (const BodyPlan::Part& part : plan.parts) {
        btConvexShape* shape = shapes.emplace_back(part.shape).Get();
        // LayersMeet reads the layer back from here for each pair of parts.
        shape->setUserIndex(part.layer);
        compound.addChildShape(ToBullet(part.shape.pose), shape);
    }
}

/// Moves the parts into the mass frame, and gives the moments of inertia about its axes.
btVector3 SimulatedBody::CenterOnMass() {
    if (plan.parts.empty()) {
        return ToBullet(Vec3(BareInertia * plan.mass));
    }
    std::vector<float> volumes;
    float totalVolume = 0.0f;
    for (const BodyPlan::Part& part : plan.parts) {
        totalVolume += volumes.emplace_back(part.shape.Volume());
    }
    btTransform frame;
    btVector3 inertiaAtUnitDensity;
    // Volumes stand in for masses, which assumes one density throughout. Parts of volume 1 and 3
    // in a body of mass 8 have density 2, so they weigh 2 and 6, and the inertia is scaled by that
    // 2 below.
    compound.calculatePrincipalAxisTransform(volumes.data(), frame, inertiaAtUnitDensity);
    massFrame = FromBullet(frame);
    // Undoes the shift of the body's origin for each child, so that the parts stay where they were
    // in the world.
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        compound.updateChildTransform(i, frame.inverse() * compound.getChildTransform(i));
    }
    return inertiaAtUnitDensity * (plan.mass / totalVolume);
}

btTransform SimulatedBody::CurrentMassPose() const {
    return ToBullet(Pose::Of(plan.source->GetTransform()) * massFrame);
}

void SimulatedBody::Load() {
    // For a kinematic body, Bullet works out the speed from this pose and the one before.
    body.setCenterOfMassTransform(CurrentMassPose());
    if (IsDynamic()) {
        LoadMotion(DynamicSource());
    }
}

void SimulatedBody::LoadMotion(RigidBody& source) {
    body.setGravity(ToBullet(source.useGravity ? Physics::Gravity : Vec3{}));
    body.setLinearVelocity(ToBullet(Dragged(source.velocity, source.drag)));
    body.setAngularVelocity(ToBullet(Dragged(source.angularVelocity, source.angularDrag)));

    // Taking the pushes out applies them once. Their moment is about the world's origin and is
    // shifted to the centre of mass: an impulse of 1 along y at x = 3 has moment 3 about z, and
    // with the centre at x = 1 leaves 2. This follows setAngularVelocity, which would overwrite
    // it.
    const RigidBody::Pushes pushes = std::exchange(source.pushes, {});
    const Vec3 center = FromBullet(body.getCenterOfMassPosition());
    body.applyTorqueImpulse(ToBullet(pushes.moment - glm::cross(center, pushes.impulse)));
}

void SimulatedBody::Store() const {
    RigidBody& source = DynamicSource();
    // The inverse of CurrentMassPose: it takes the mass frame off again to get the pose of the
    // object.
    const Pose pose = FromBullet(body.getWorldTransform()) * massFrame.Inverted();
    source.GetTransform().SetPose(pose.position, pose.rotation);
    source.velocity = FromBullet(body.getLinearVelocity());
    source.angularVelocity = FromBullet(body.getAngularVelocity());
}

} // namespace Engine
