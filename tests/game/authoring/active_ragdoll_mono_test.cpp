/*
 * Loads a puppet with two matching skeletons, poses the plain one directly and checks that the
 * simulated one reaches the same pose under physics.
 */
#include "game/authoring/active_ragdoll_mono.h"

#include "engine/assets/scene_loader.h"
#include "game/harness/game_test.h"
#include "support/math_matchers.h"

namespace VemorGame {
namespace {

using Testing::IsNear;
using ActiveRagdollTest = GameTest;

TEST_F(ActiveRagdollTest, TheRagdollFollowsItsTwinAgainstGravity) {
    // Both trees use the names Hips and Arm, so the same path finds the matching parts. Only the
    // Doll has rigid bodies and a joint; the Twin stays where the test puts it.
    tempAssets.Write("puppet.json", R"({"objects": [{
      "components": [{"type": "ActiveRagdollMono", "referenceRoot": "Twin", "ragdollRoot": "Doll",
                      "spring": 400, "positionDamper": 20, "maximumForce": 1000}],
      "children": [
        {"name": "Twin", "components": [{"type": "Animator"}], "children": [
          {"name": "Hips", "children": [{"name": "Arm", "position": [1, 0, 0]}]}]},
        {"name": "Doll", "components": [{"type": "Animator"}], "children": [
          {"name": "Hips", "components": [{"type": "RigidBody"}, {"type": "SphereCollider"}], "children": [
            {"name": "Arm", "position": [1, 0, 0], "components": [
              {"type": "RigidBody"}, {"type": "SphereCollider", "center": [0.3, 0, 0]},
              {"type": "ConfigurableJoint", "connectedBody": ".."}]}]}]}]}]})");
    // Ends the test if loading fails, since the next line dereferences the component it finds.
    ASSERT_TRUE(SceneLoader::Current().LoadNow("puppet.json"));
    ActiveRagdollMono& puppet = *scene.FindFirst<ActiveRagdollMono>();
    puppet.Setup();
    RunFrames(2);

    const Quat raised = Euler(0, 30, 50);
    // The pose changes only after the setup and two frames, so the doll has to move to it from its
    // starting pose.
    puppet.referenceRoot->Find("Hips/Arm")->SetLocalRotation(raised);
    puppet.referenceRoot->SetPosition({0, 0.5f, 0});
    RunSeconds(3);
    EXPECT_THAT(puppet.ragdollRoot->Find("Hips/Arm")->LocalRotation(), IsNear(raised, 0.05f));
    // Without support the hips would fall, so staying 0.5 up shows that they are held against
    // gravity.
    EXPECT_THAT(puppet.ragdollRoot->Find("Hips")->Position(), IsNear(Vec3(0, 0.5f, 0), 0.05f));
}

} // namespace
} // namespace VemorGame
