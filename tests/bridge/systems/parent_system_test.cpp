/*
 * Spawns followers bound to a leader entity or to its view, then checks where they stand while it
 * lives and that they are gone after it.
 */
#include "bridge/systems/parent_system.h"

#include "bridge/level_fixture.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

using ParentSystemTest = LevelFixture;

TEST_F(ParentSystemTest, FollowersKeepTheirOffsetAndEndWithWhatTheyFollow) {
    StartLevel<ParentSystem>();
    const Entity leader = Spawn({0, 1, 0});
    ViewOf(leader)->SetRotation(Euler(0, 90, 0));
    ViewOf(leader)->SetLocalScale(Vec3(3.0f));
    const Entity ofEntity = Spawn();
    const Entity ofTransform = Spawn();
    const Entity orphan = Spawn();
    // The leader's scale makes Right 3 long, its turn of 90 degrees points that to (0, 0, -3), and
    // its position adds 1 to y, giving (0, 1, -3).
    ofEntity.AddComponent<ParentComp>() = {leader, Axis::Right, Euler(45, 0, 0)};
    ofTransform.AddComponent<ParentTransformComp>() = {ViewOf(leader), Axis::Right,
                                                       Euler(45, 0, 0)};
    // No leader is ever set here, so this follower must not outlive the first run.
    orphan.AddComponent<ParentComp>();

    RunTicks();
    EXPECT_FALSE(orphan.IsAlive());
    for (const Entity follower : {ofEntity, ofTransform}) {
        EXPECT_THAT(ViewOf(follower)->Position(), IsNear(Vec3(0, 1, -3)));
        EXPECT_THAT(ViewOf(follower)->Rotation(), IsNear(Euler(45, 90, 0)));
    }

    leader.Destroy();
    RunTicks(2); // the leader's object lasts to the end of the first
    EXPECT_FALSE(ofEntity.IsAlive());
    EXPECT_FALSE(ofTransform.IsAlive());
}

} // namespace

} // namespace Vemor::VemorEcsEngineIntegration
