/*
 * Checks what a scene load resets outside the scene itself: physics simulates by itself again, and
 * navigation holds the ground of the new scene alone. Two small scenes written as temporary assets
 * are loaded one after the other to show it.
 */
#include "engine/assets/scene_loader.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class LoadedPhysicsTest : public Testing::EngineTest {
protected:
    LoadedPhysicsTest() : EngineTest(Assets::Temporary) {}
};

TEST_F(LoadedPhysicsTest, ASceneLoadRestartsTheSimulationAndBakesItsOwnGround) {
    tempAssets.Write("bare.json", R"({"objects": []})");
    tempAssets.Write("yard.json", R"({"objects": [
        {"active": false, "components": [{"type": "NavArea", "size": [8, 8]}]},
        {"components": [{"type": "RigidBody"}, {"type": "SphereCollider"}]}]})");
    // Switched off before the load on purpose: the body falls in the next second only because
    // loading switched it on again.
    Physics::Current().SetAutoSimulation(false);
    SceneLoader::Current().LoadNow("yard.json");
    // The area is baked although its object is inactive. Two points are the start and the end, a
    // straight way.
    EXPECT_EQ(Navigation::Current().FindPath({-3, 0, 0}, {3, 0, 0}).size(), 2u);

    RunSeconds(1.0f);
    // From here the second passes without simulation, so the speed stays at one second of gravity,
    // 9.81, and not two.
    Physics::Current().SetAutoSimulation(false);
    RunSeconds(1.0f);
    EXPECT_NEAR(scene.FindFirst<RigidBody>()->velocity.y, -9.81f, 0.01f);

    SceneLoader::Current().LoadNow("bare.json");
    EXPECT_TRUE(Navigation::Current().FindPath({-3, 0, 0}, {3, 0, 0}).empty());
}

} // namespace
} // namespace Engine
