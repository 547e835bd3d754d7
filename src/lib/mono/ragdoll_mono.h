#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "lib/mono/layer_attribute.h"

#include <vector>

namespace VemorGame::Mono {

/// Hands an animated character over to the physics.
class RagdollMono : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> ragdollRoot; // leaves its parent on activation
    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<Engine::RigidBody>> bodies;
    LayerAttribute ragdollLayer;

    /// An authoring aid: fills the fields from the object and its active descendants, and puts the
    /// bodies to rest. With no layer chosen it takes "Ragdoll", or else "Default".
    void AutoSetup();

    /// Pushes every body at the world point `pos`.
    void ActivateRagdoll(const Engine::Vec3& pos, const Engine::Vec3& force,
                         Engine::ForceMode forceMode = Engine::ForceMode::VelocityChange);
    /// Pushes every body as a whole.
    void ActivateRagdoll(const Engine::Vec3& force,
                         Engine::ForceMode forceMode = Engine::ForceMode::VelocityChange);

    void Describe(Engine::Fields& fields) override;

private:
    void GoLimp();
};

} // namespace VemorGame::Mono
