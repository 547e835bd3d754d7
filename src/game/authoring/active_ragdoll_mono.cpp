/*
 * Makes a physical ragdoll follow an animated twin through joint targets. OnCreate fills three
 * lists that share an index: joint, twin bone and starting rotation. OnFrame reads them to aim the
 * joints, while Setup prepares the joints themselves and ties the hips together.
 */
#include "game/authoring/active_ragdoll_mono.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "lib/extensions/game_object_extensions.h"

namespace VemorGame::Mono {
namespace {

Object& HipsOf(const Transform& model) {
    return model.Owner().GetComponent<Animator>()->Hips()->Owner();
}

} // namespace

void ActiveRagdollMono::Describe(Fields& fields) {
    // As it is created, it pairs each joint below the ragdoll with its twin below the reference.
    fields("referenceRoot", referenceRoot).NotNull();
    fields("ragdollRoot", ragdollRoot).NotNull();
    fields("spring", spring);
    fields("maximumForce", maximumForce);
    fields("positionDamper", positionDamper);
    fields("rigidbodyDrag", rigidbodyDrag);
}

void ActiveRagdollMono::OnCreate() {
    joints = ragdollRoot->Owner().GetComponentsInChildren<ConfigurableJoint>();
    reference.resize(joints.size());
    initRotations.resize(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Matched by name alone, so joints that share a name follow the same bone.
        reference[i] = GetChild(*referenceRoot, joints[i]->Owner().Name());
        initRotations[i] = joints[i]->GetTransform().LocalRotation();
    }
    for (Ref<RigidBody> body : Owner().GetComponentsInChildren<RigidBody>()) {
        body->drag = rigidbodyDrag;
    }
}

void ActiveRagdollMono::OnFrame() {
    // Rebuilt each frame, so spring, damper and force can be changed in play; rigidbodyDrag is
    // read at creation alone.
    const JointDrive drive{
        .positionSpring = spring, .positionDamper = positionDamper, .maximumForce = maximumForce};
    for (Ref<ConfigurableJoint> joint : joints) {
        joint->angularXDrive = drive;
        joint->angularYZDrive = drive;
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Identity while the bone's local rotation equals the joint's starting one; otherwise the
        // turn between the two.
        joints[i]->targetRotation = Inverse(reference[i]->LocalRotation()) * initRotations[i];
    }
}

void ActiveRagdollMono::Setup() {
    const Ref<RigidBody> anchor = VemAddComponentOnce<RigidBody>(HipsOf(*referenceRoot));
    // Kinematic, so the joint pulls the ragdoll to the twin and not the twin to the ragdoll.
    anchor->SetKinematic(true);
    VemAddComponentOnce<FixedJoint>(HipsOf(*ragdollRoot))->connectedBody = anchor;

    // Runs after the hips are joined, so that joint is covered too if it lies below this object.
    for (Ref<Joint> joint : Owner().GetComponentsInChildren<Joint>()) {
        joint->enablePreprocessing = false;
        if (auto* configurable = dynamic_cast<ConfigurableJoint*>(joint.Get())) {
            configurable->projectionMode = JointProjectionMode::PositionAndRotation;
        } else if (auto* character = dynamic_cast<CharacterJoint*>(joint.Get())) {
            character->enableProjection = true;
        }
    }
}

Ref<Transform> ActiveRagdollMono::GetChild(const Transform& t, std::string_view name) {
    if (const Ref<Transform> direct = t.Find(name)) {
        return direct;
    }
    // Depth first: a match deep under the first child wins over a shallower one under the second.
    for (const Transform* child : t.Children()) {
        if (const Ref<Transform> deeper = GetChild(*child, name)) {
            return deeper;
        }
    }
    return nullptr;
}

} // namespace VemorGame::Mono
