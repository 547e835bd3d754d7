#pragma once

#include "engine/physics/joint.h"
#include "engine/scene/object.h"
#include "game/names.h"

namespace VemorGame::Mono {

/// Drives a ragdoll's joints after the bones of the same names in an animated twin.
class ActiveRagdollMono final : public Behaviour {
public:
    Ref<Transform> referenceRoot; // of the animated twin
    Ref<Transform> ragdollRoot;

    // One entry per joint, made at creation.
    std::vector<Ref<Transform>> reference;
    std::vector<Ref<ConfigurableJoint>> joints;
    std::vector<Quat> initRotations;

    float spring = 100.0f;
    float maximumForce = 0.5f;
    float positionDamper = 0.5f;
    float rigidbodyDrag = 0.5f;

    /// Pins the ragdoll's hips to the twin's, and makes every joint hold together under strain.
    void Setup();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    /// The descendant of that name, looking at each object's own children before theirs; or null.
    static Ref<Transform> GetChild(const Transform& t, std::string_view name);
};

} // namespace VemorGame::Mono
