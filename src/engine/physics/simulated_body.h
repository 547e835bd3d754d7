#pragma once

#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <list>
#include <vector>

namespace Engine {

/// All that is fixed about a body while it is in Bullet's world.
struct BodyPlan {
    struct Part {
        Ref<Collider> collider;
        int layer = 0;
        Shape shape; // posed relative to the body's object
    };

    Ref<Component> source; // a RigidBody, or a Collider that has none
    float mass = 0.0f;     // 0 unless dynamic
    std::vector<Part> parts;

    /// Allows for the rounding that moving the body brings into its parts.
    bool Resembles(const BodyPlan& other) const;
};

/// Bullet's copy of one body, in the world for as long as this lives. The components keep all the
/// state, so a copy can be replaced between any two steps.
class SimulatedBody {
public:
    SimulatedBody(btDynamicsWorld& world, BodyPlan plan);
    ~SimulatedBody();

    static const SimulatedBody& Of(const btCollisionObject& object);

    const BodyPlan& Plan() const { return plan; }
    bool IsDynamic() const { return plan.mass > 0.0f; }
    btRigidBody& Get() { return body; }

    /// From the space of the body's object to Bullet's, which lies at the centre of mass.
    Pose ToMassSpace(const Pose& pose) const { return massFrame.Inverted() * pose; }

    /// Before a step: takes the pose, and a dynamic body's motion, from the components.
    void Load();
    /// After a step, for a dynamic body: gives them back. Ancestors must go first.
    void Store() const;

private:
    void BuildShape();
    btVector3 CenterOnMass();
    void LoadMotion(RigidBody& source);
    btTransform CurrentMassPose() const;
    RigidBody& DynamicSource() const { return static_cast<RigidBody&>(*plan.source); }

    btDynamicsWorld& world;
    BodyPlan plan;
    Pose massFrame; // the centre of mass and its principal axes, relative to the body's object
    std::list<BulletShape> shapes;
    btCompoundShape compound; // its children are in the order of the plan's parts
    btRigidBody body;
};

} // namespace Engine
