/*
 * Runs three systems in a separate manager on the world of a live level and checks that they leave
 * a collision event alone. The level's own frame must then remove it. The separate manager is
 * stepped by hand, apart from the level's frames.
 */
#include "ecs/system_manager.h"
#include "game/harness/game_test.h"
#include "game/level/level_controller.h"
#include "game/systems/unregistered_systems.h"
#include "support/math_matchers.h"

namespace VemorGame {
namespace {

using enum Side;
using Testing::IsNear;
using UnregisteredSystemsTest = GameTest;

TEST_F(UnregisteredSystemsTest, RunOnALevelsWorldAndLeaveItsContactsToItsOwnSystems) {
    Start({{{Player, {0, -8}, 5}, {Enemy, {0, 8}, 2}}});
    World& world = scene.FindFirst<LevelController>()->gameWorld;
    SystemManager unregistered(world);
    unregistered.AddSystem<HumanInteractionSystem>(0);
    unregistered.AddSystem<PathSystem>(0);
    unregistered.AddSystem<NavAgentSystem>(0);
    // Awake and Start come once, before the first update, as the level's own manager would have
    // it.
    unregistered.Awake();
    unregistered.Start();

    // A bare entity carrying one contact at a recognisable point, so both removal and alteration
    // would show.
    const Entity touched = world.NewEntity();
    touched.AddComponent<OnCollisionEnterEventComp>().collisions = {{.point = {1, 2, 3}}};
    // No level frame runs in this loop, so a missing event could only be the work of the three
    // systems above.
    for (int pass = 0; pass < 3; ++pass) {
        unregistered.Update();
        unregistered.FixedUpdate();
        unregistered.LateUpdate();
    }
    ASSERT_TRUE(touched.HasComponent<OnCollisionEnterEventComp>());
    const auto& contacts = touched.GetComponent<OnCollisionEnterEventComp>().collisions;
    ASSERT_EQ(Count(contacts), 1);
    EXPECT_THAT(contacts[0].point, IsNear(Vec3(1, 2, 3)));

    RunFrames(); // the level's own contact system takes the event back
    EXPECT_FALSE(touched.HasComponent<OnCollisionEnterEventComp>());
}

} // namespace
} // namespace VemorGame
