/*
 * Builds a two-body figure from a JSON stage and follows it from standing, through activation, to
 * lying on the floor. AutoSetup() has to run before ActivateRagdoll(), since it collects the
 * bodies and prepares the joint. Physics is then run for a while, and positions are compared with
 * tolerances that leave room for the solver. The last test covers how the layer of the bodies is
 * chosen.
 */
#include "lib/mono/ragdoll_mono.h"

#include "engine/assets/asset_store.h"
#include "engine/physics/joint.h"
#include "lib/component_types.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace VemorGame::Mono {
namespace {

using namespace Engine;
using Testing::IsNear;

/// A chest jointed to hips, three units above a floor.
class Ragdoll : public Testing::EngineTest {
protected:
    Ragdoll() : EngineTest(Assets::Temporary) {
        // Has to come before the template is loaded, because the JSON names its components by
        // type.
        VemorLib::RegisterComponentTypes(runtime.Components());
        // The top of the floor is at y = 0. The anchor, 0.3 below the chest, lies halfway to the
        // hips.
        tempAssets.Write("stage.json", R"({"children": [
          {"position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [50, 1, 50]}]},
          {"name": "Hero", "position": [0, 3, 0],
           "components": [{"type": "RagdollMono"}, {"type": "Animator"}],
           "children": [
            {"name": "Hips",
             "components": [{"type": "RigidBody", "mass": 10}, {"type": "SphereCollider", "radius": 0.25}],
             "children": [
              {"name": "Chest", "position": [0, 0.6, 0],
               "components": [
                {"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.25},
                {"type": "CharacterJoint", "connectedBody": "..", "anchor": [0, -0.3, 0]}]}]}]}]})");
        ragdoll = scene.Instantiate(AssetStore::Current().LoadTemplate("stage.json"))
                      ->GetComponentInChildren<RagdollMono>();
    }

    // Body 0 is the hips and body 1 the chest, and there are none until AutoSetup() has run.
    Vec3 PositionOf(int body) const { return ragdoll->bodies.at(body)->GetTransform().Position(); }

    Ref<RagdollMono> ragdoll;
};

TEST_F(Ragdoll, StandsUntilItIsActivatedAndThenFallsInOnePiece) {
    EXPECT_THROW(ragdoll->ActivateRagdoll({}), NullReferenceError);
    ragdoll->AutoSetup();
    EXPECT_TRUE(scene.FindFirst<CharacterJoint>()->enableProjection);
    RunSeconds(0.5f);
    // Still at 3 + 0.6 after half a second, so gravity does not move the bodies before activation.
    EXPECT_THAT(PositionOf(1), IsNear(Vec3(0, 3.6f, 0)));

    ragdoll->ActivateRagdoll({2, 0, 0});
    // The figure leaves its parent and the animator is switched off, so neither can move the
    // bodies against the physics.
    EXPECT_FALSE(ragdoll->GetTransform().Parent());
    EXPECT_FALSE(ragdoll->animator->IsEnabled());
    for (const Ref<RigidBody> body : ragdoll->bodies) {
        // Equal velocities on all bodies put no strain on the joint at the start.
        EXPECT_THAT(body->velocity, IsNear(Vec3(2, 0, 0)));
    }

    RunSeconds(3.0f);
    EXPECT_GT(PositionOf(0).x, 1.0f);
    // The hips rest on the floor at the radius of their sphere.
    EXPECT_NEAR(PositionOf(0).y, 0.25f, 0.1f);
    EXPECT_NEAR(glm::distance(PositionOf(0), PositionOf(1)), 0.6f, 0.1f);
}

TEST_F(Ragdoll, APushAboveItTipsItOver) {
    ragdoll->AutoSetup();
    ragdoll->ActivateRagdoll({0, 4, 0}, {0.2f, 0, 0});
    RunSeconds(0.4f);
    // The chest gets ahead of the hips, so the figure turns and does not merely move as a whole.
    EXPECT_GT(PositionOf(1).x, PositionOf(0).x + 0.05f);
}

TEST_F(Ragdoll, TakesTheChosenLayerOrElseRagdollOrElseDefault) {
    // Sets up the same ragdoll again on each call, so setup has to be repeatable and replace the
    // earlier layer.
    const auto layerFor = [&](int chosen) {
        ragdoll->ragdollLayer = chosen;
        ragdoll->AutoSetup();
        return ragdoll->bodies.at(1)->Owner().Layer();
    };
    EXPECT_EQ(layerFor(5), 5);
    EXPECT_EQ(layerFor(Layers::None), 0);
    Layers::Current().SetName(9, "Ragdoll");
    EXPECT_EQ(layerFor(Layers::None), 9);

    tempAssets.Write("named.json",
                     R"({"components": [{"type": "RagdollMono", "ragdollLayer": "Ragdoll"}]})");
    const Template named = AssetStore::Current().LoadTemplate("named.json");
    // The name is turned into a number on loading, so the layer must have been named by then.
    EXPECT_EQ(named->GetComponent<RagdollMono>()->ragdollLayer, 9);
}

} // namespace
} // namespace VemorGame::Mono
