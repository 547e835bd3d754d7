/*
 * Runs one physics step in Bullet and brings the result back to the components. Each step first
 * plans which bodies are needed, then makes, replaces or drops the Bullet copies, then does the
 * same for joints, which need the finished bodies. After the world has stepped, joints are
 * projected before poses are stored, so that the components receive the corrected poses. Entries
 * persist between steps, and a copy is rebuilt only when its plan no longer resembles the one it
 * was made from.
 */
#include "engine/physics/simulation.h"

#include "engine/core/checked_index.h"
#include "engine/core/frame_time.h"
#include "engine/physics/bullet_math.h"
#include "engine/scene/object.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int SolverPasses = 20;
/// Bullet keeps contact points over a wider gap than this, which is no touch yet.
constexpr float TouchingGap = 0.02f;

/// Bullet's default reserves megabytes. Beyond its pools it falls back on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int PoolSize = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PoolSize;
    return info;
}

// The user indices are the layers that SimulatedBody gives its child shapes. The hook is global to
// Bullet, so this must not depend on one Simulation.
bool LayersMeet(const btCollisionShape* a, const btCollisionShape* b) {
    return Layers::Current().MetBy(a->getUserIndex()).Contains(b->getUserIndex());
}

bool IsDynamic(Ref<RigidBody> body) {
    return body && body->IsLive() && !body->IsKinematic();
}

/// The joint's own body if the joint has anything to move, or else null. A joint lets go when its
/// connected body is destroyed or deactivated.
Ref<RigidBody> HeldBody(const Joint& joint) {
    const Ref<RigidBody> own = joint.Owner().GetComponent<RigidBody>();
    const Ref<RigidBody> other = joint.connectedBody;
    // The far end may be the world, when no connected body was set, or a live body other than the
    // joint's own.
    const bool hasFarEnd = other == nullptr || (other && other->IsLive() && other != own);
    const bool holds = own && own->IsLive() && hasFarEnd && (IsDynamic(own) || IsDynamic(other));
    return holds ? own : nullptr;
}

int Depth(const Transform& transform) {
    return transform.Parent() ? Depth(*transform.Parent()) + 1 : 0;
}

// `part` is a child index of the compound, which matches the index in the plan because BuildShape
// adds the children in that order.
Collider& ColliderOf(const btCollisionObject& object, int part) {
    return *At(SimulatedBody::Of(object).Plan().parts, part).collider;
}

} // namespace

Simulation::Simulation(const ColliderIndex& colliders, const Roster<RigidBody>& dynamicBodies,
                       const Roster<Joint>& joints)
    : colliders(colliders), dynamicBodies(dynamicBodies), joints(joints),
      configuration(SmallPools()) {
    world.getSolverInfo().m_numIterations = SolverPasses;
    // Every body is a compound, so this one hook sees each pair of colliders.
    gCompoundCompoundChildShapePairCallback = LayersMeet;
}

void Simulation::Step(TouchTracker& contacts) {
    PlanBodies();
    UpdateBodies();
    UpdateJoints();
    // Checked only after UpdateJoints, so that constraints whose bodies are no longer needed still
    // leave the world.
    if (bodyEntries.empty()) {
        return;
    }
    // With no substeps allowed, Bullet advances once by exactly this time instead of saving up the
    // remainder.
    world.stepSimulation(Time::FixedStep, /*maxSubSteps=*/0);
    ProjectJoints();
    StoreBodies();
    NoteContacts(contacts);
}

void Simulation::PlanBodies() {
    // Plans are emptied but entries stay, so that UpdateBodies can compare each new plan with the
    // copy from earlier steps.
    for (BodyEntry& entry : bodyEntries) {
        entry.isNeeded = false;
        entry.plan.mass = 0.0f;
        entry.plan.parts.clear();
    }
    LayerMask met;
    for (RigidBody* body : dynamicBodies.Members()) {
        Need(*body).plan.mass = body->mass;
        met.bits |= PlanOwnColliders(*body, body->GetTransform()).bits;
    }
    PlanObstacles(met);
    for (const Joint* joint : joints.Members()) {
        if (const Ref<RigidBody> body = HeldBody(*joint)) {
            // A held body may have no entry yet, such as a kinematic one whose layers meet nothing
            // here. It then gets one without parts and serves only as an anchor. An existing plan
            // is left untouched.
            Need(*body);
            if (joint->connectedBody) {
                Need(*joint->connectedBody);
            }
        }
    }
}

/// Gives the layers that the colliders of `body` at and below `node` meet.
LayerMask Simulation::PlanOwnColliders(RigidBody& body, const Transform& node) {
    LayerMask met;
    for (const auto& component : node.Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsLive() && !collider->IsTrigger()) {
            PlanPart(body, *collider);
            met = Layers::Current().MetBy(node.Owner().Layer());
        }
    }
    for (const Transform* child : node.Children()) {
        const Ref<RigidBody> nested = child->Owner().GetComponent<RigidBody>();
        // A live nested body owns the colliders from there down, so the walk stops at it. One that
        // is not live leaves them to this body.
        if (!nested || !nested->IsLive()) {
            met.bits |= PlanOwnColliders(body, *child).bits;
        }
    }
    return met;
}

void Simulation::PlanObstacles(LayerMask layers) {
    colliders.ForEach(layers, [this](Collider& collider) {
        const Ref<RigidBody> body = collider.Body();
        // Solid colliders of dynamic bodies were planned by PlanOwnColliders and would otherwise
        // be added twice. The rest join their body's entry, or stand as a source of their own
        // without one.
        if (!collider.IsTrigger() && !IsDynamic(body)) {
            PlanPart(body ? static_cast<Component&>(*body) : collider, collider);
        }
    });
}

void Simulation::PlanPart(Component& source, Collider& collider) {
    Shape shape = collider.WorldShape();
    // Relative to the source, the pose stays the same as the body moves, so motion alone needs no
    // new copy. A collider at (5, 1, 0) under an unturned source at (5, 0, 0) gets (0, 1, 0).
    shape.pose = Pose::Of(source.GetTransform()).Inverted() * shape.pose;
    Need(source).plan.parts.push_back({collider, collider.Owner().Layer(), shape});
}

// Finds or makes the entry for a component and marks it as needed in this step. The map may point
// into `bodyEntries` because elements of a list keep their address.
Simulation::BodyEntry& Simulation::Need(Component& source) {
    BodyEntry*& entry = entryBySource[source.InstanceId()];
    if (!entry) {
        entry = &bodyEntries.emplace_back(BodyEntry{.plan = {.source = source}});
    }
    entry->isNeeded = true;
    return *entry;
}

void Simulation::UpdateBodies() {
    // The map goes first: its test reads the entries that the next line destroys.
    std::erase_if(entryBySource, [](const auto& item) { return !item.second->isNeeded; });
    std::erase_if(bodyEntries, [](const BodyEntry& entry) { return !entry.isNeeded; });
    for (BodyEntry& entry : bodyEntries) {
        // Compares with the plan the copy was built from, not with that of the last step, so slow
        // changes add up until they force a new copy.
        if (!entry.body || !entry.body->Plan().Resembles(entry.plan)) {
            entry.body = std::make_shared<SimulatedBody>(world, entry.plan);
        }
        entry.body->Load();
    }
}

// Entry i mirrors member i of the roster. The joint that moves up when another leaves is made anew.
void Simulation::UpdateJoints() {
    jointEntries.resize(joints.Members().size());
    for (std::size_t i = 0; i < jointEntries.size(); ++i) {
        Joint& joint = *joints.Members()[i];
        JointEntry& entry = jointEntries[i];
        const Ref<RigidBody> body = HeldBody(joint);
        if (!body) {
            entry = {};
            continue;
        }
        // PlanBodies asked for these same bodies through HeldBody, so their entries exist and
        // UpdateBodies has filled in `body`. New ends also release copies that were replaced,
        // which the old joint kept alive until now.
        const SimulatedJoint::Ends ends{
            Need(*body).body, joint.connectedBody ? Need(*joint.connectedBody).body : nullptr};
        // An entry's source and joint are set and cleared together, so a matching source means
        // that there is a joint to ask.
        if (entry.source.Get() != &joint || !entry.joint->Fits(ends)) {
            entry = {joint, std::make_unique<SimulatedJoint>(world, joint, ends)};
        }
        entry.joint->Load();
    }
}

// Closing one gap may open the next along a chain, which is at most as long as there are joints.
void Simulation::ProjectJoints() {
    bool movedAny = true;
    // Ends after a round that moved nothing. Three joints in a chain, listed from the far end, may
    // need three rounds, one for each link.
    for (std::size_t round = 0; round < jointEntries.size() && std::exchange(movedAny, false);
         ++round) {
        for (JointEntry& entry : jointEntries) {
            // The compound assignment calls Project on each joint even after one has moved; a
            // short-circuiting or would skip the rest of the round.
            movedAny |= entry.joint && entry.joint->Project();
        }
    }
}

void Simulation::StoreBodies() {
    bodiesByDepth.clear();
    for (const BodyEntry& entry : bodyEntries) {
        if (entry.body->IsDynamic()) {
            bodiesByDepth.emplace_back(Depth(entry.plan.source->GetTransform()), entry.body.get());
        }
    }
    std::ranges::sort(bodiesByDepth); // the order within one depth has no effect
    // A parent stored after its child would carry the child away from the pose just written.
    for (const auto& [depth, body] : bodiesByDepth) {
        body->Store();
    }
}

void Simulation::NoteContacts(TouchTracker& contacts) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A positive distance is a gap: 0.015 counts as touching, 0.03 does not. The first
            // point close enough speaks for the whole manifold.
            if (point.getDistance() <= TouchingGap) {
                contacts.Note(ColliderOf(*manifold.getBody0(), point.m_index0),
                              ColliderOf(*manifold.getBody1(), point.m_index1),
                              FromBullet(point.getPositionWorldOnB()),
                              FromBullet(point.m_normalWorldOnB));
                break;
            }
        }
    }
}

} // namespace Engine
