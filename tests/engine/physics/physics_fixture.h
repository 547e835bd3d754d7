/*
 * Gives the physics tests a world of their own with a log capture, layers, physics and a scene.
 * Tests place colliders, add bodies to them where needed, and then call Step to move time on.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/math_matchers.h"

namespace Testing {

class PhysicsFixture : public testing::Test {
protected:
    template <class T>
    using Ref = Engine::Ref<T>;

    /// A new object with a collider of the default size.
    template <class ColliderType>
    Ref<ColliderType> Place(std::string name, const Engine::Vec3& position,
                            Ref<Engine::Transform> parent = nullptr) {
        const Ref<Engine::Object> object = scene.CreateObject(std::move(name), parent);
        // Set after the parent is, and in world space, so a child's position is not relative to
        // its parent.
        object->GetTransform().SetPosition(position);
        return object->AddComponent<ColliderType>();
    }

    /// Its top is at height 0.
    Ref<Engine::BoxCollider> PlaceFloor() {
        const auto floor = Place<Engine::BoxCollider>("floor", {0, -1, 0});
        floor->size = {40, 2, 40};
        return floor;
    }

    static Ref<Engine::RigidBody> MakeDynamic(Ref<Engine::Component> part) {
        return part->Owner().AddComponent<Engine::RigidBody>();
    }

    static Ref<Engine::RigidBody> MakeKinematic(Ref<Engine::Component> part) {
        // Adds the body too, so a part needs one of these two calls, not both.
        const Ref<Engine::RigidBody> body = MakeDynamic(part);
        body->SetKinematic(true);
        return body;
    }

    static Engine::Vec3 PositionOf(Ref<Engine::Component> part) {
        return part->GetTransform().Position();
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            physics.Step();
            // Ends the scene's frame after each step, as a pair.
            scene.FinishFrame();
        }
    }

    // Members are destroyed in reverse order, so the scene and its components go while the
    // physics, layers and log still exist.
    LogCapture log;
    Engine::Layers layers;
    Engine::Physics physics;
    Engine::Scene scene;
};

} // namespace Testing
