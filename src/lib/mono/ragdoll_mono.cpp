/*
 * Turns an animated character into loose physics bodies. AutoSetup gathers the parts and holds the
 * bodies kinematic. Both ActivateRagdoll overloads first call GoLimp, which detaches the root,
 * stops the animator and frees the bodies, and only then push them.
 */
#include "lib/mono/ragdoll_mono.h"

#include "engine/physics/joint.h"

namespace VemorGame::Mono {

using namespace Engine;

namespace {

int DefaultRagdollLayer() {
    const int layer = Layers::Current().Find("Ragdoll");
    return layer != Layers::None ? layer : Layers::Current().Find("Default");
}

} // namespace

void RagdollMono::AutoSetup() {
    if (ragdollLayer == Layers::None) {
        ragdollLayer = DefaultRagdollLayer();
    }
    // The list is replaced on every run, while a layer, animator or root that is already chosen
    // stays.
    bodies = Owner().GetComponentsInChildren<RigidBody>();
    for (const Ref<RigidBody> body : bodies) {
        body->SetKinematic(true);
        body->Owner().SetLayer(ragdollLayer);
    }
    for (const Ref<CharacterJoint> joint : Owner().GetComponentsInChildren<CharacterJoint>()) {
        joint->enableProjection = true;
    }
    if (!animator) {
        animator = Owner().GetComponentInChildren<Animator>();
    }
    if (!ragdollRoot) {
        ragdollRoot = GetTransform();
    }
}

void RagdollMono::ActivateRagdoll(const Vec3& pos, const Vec3& force, ForceMode forceMode) {
    GoLimp();
    for (const Ref<RigidBody> body : bodies) {
        body->AddForceAtPosition(force, pos, forceMode);
    }
}

void RagdollMono::ActivateRagdoll(const Vec3& force, ForceMode forceMode) {
    // Must come before the push, as a kinematic body does not respond to forces.
    GoLimp();
    for (const Ref<RigidBody> body : bodies) {
        body->AddForce(force, forceMode);
    }
}

void RagdollMono::Describe(Fields& fields) {
    fields("ragdollRoot", ragdollRoot);
    fields("animator", animator);
    fields("bodies", bodies);
    fields("ragdollLayer", ragdollLayer);
}

// Needs ragdollRoot and animator to be set, since it uses both unchecked.
void RagdollMono::GoLimp() {
    ragdollRoot->SetParent(nullptr);
    // Otherwise the animator could go on posing the bones that physics now moves.
    animator->SetEnabled(false);
    for (const Ref<RigidBody> body : bodies) {
        body->SetKinematic(false);
    }
}

} // namespace VemorGame::Mono
