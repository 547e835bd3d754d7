#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/simulated_joint.h"
#include "engine/physics/touch_tracker.h"

#include <btBulletDynamicsCommon.h>

#include <map>

namespace Engine {

/// Moves the dynamic bodies. Bullet's world holds only them, what their layers meet and what their
/// joints hold, so a crowd of kinematic bodies on a layer of its own costs nothing here.
class Simulation {
public:
    Simulation(const ColliderIndex& colliders, const Roster<RigidBody>& dynamicBodies,
               const Roster<Joint>& joints);

    void Step(TouchTracker& contacts);

private:
    struct BodyEntry {
        BodyPlan plan; // drawn up anew in each step
        std::shared_ptr<SimulatedBody> body;
        bool isNeeded = false;
    };

    struct JointEntry {
        Ref<Joint> source;
        std::unique_ptr<SimulatedJoint> joint;
    };

    void PlanBodies();
    LayerMask PlanOwnColliders(RigidBody& body, const Transform& node);
    void PlanObstacles(LayerMask layers);
    void PlanPart(Component& source, Collider& collider);
    BodyEntry& Need(Component& source);
    void UpdateBodies();
    void UpdateJoints();
    void ProjectJoints();
    void StoreBodies();
    void NoteContacts(TouchTracker& contacts);

    const ColliderIndex& colliders;
    const Roster<RigidBody>& dynamicBodies;
    const Roster<Joint>& joints;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::list<BodyEntry> bodyEntries;                  // in the order they were first needed
    std::map<std::uint64_t, BodyEntry*> entryBySource; // by instance id, for look-ups only
    std::vector<JointEntry> jointEntries;
    std::vector<std::pair<int, const SimulatedBody*>> bodiesByDepth;
};

} // namespace Engine
