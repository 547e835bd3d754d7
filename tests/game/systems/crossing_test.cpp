/*
 * Follows humans over a bridge from one tower to another and checks what becomes of them: they
 * join, fall, fight, capture or are cloned at a gate. A test starts a planned level, draws a
 * bridge with the pointer, and runs frames until a component appears or vanishes, which marks the
 * stage reached. Breeding is mostly switched off, so head counts follow from the plan alone. Where
 * chance decides, the test seeds the generator and repeats the draws in the system's order.
 */
#include "bridge/components/destroy_comps.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/world_text.h"
#include "game/components/animation_mesh_comp.h"
#include "game/components/bridge_comps.h"
#include "game/components/human_comp.h"
#include "game/components/path_follower_comp.h"
#include "game/harness/game_test.h"
#include "game/level/level_controller.h"
#include "game/systems/human_generator_system.h"
#include "game/systems/multiplication_system.h"
#include "support/math_matchers.h"
#include "tween/tween_comp.h"

namespace VemorGame {
namespace {

using Testing::IsNear;
using enum Side;

constexpr TowerPlan Bystander{Enemy, {-6, 12}}; // keeps the level from ending

Vec3 PositionOf(Entity entity) {
    return TransformOf(entity).Position();
}

class CrossingTest : public GameTest {
protected:
    /// Without breeding, so that every human is accounted for.
    void StartBarren(const LevelPlan& plan) {
        // The systems exist only once the level has started, so they can't be switched off
        // earlier.
        Start(plan);
        for (const auto& system : scene.FindFirst<LevelController>()->systemManager.systems) {
            // The &= turns off the breeding system and leaves a system that was already inactive
            // as it was.
            system->active &= !dynamic_cast<HumanGeneratorSystem*>(system.get());
        }
    }

    void Cross(int from, int to) {
        DrawBridge(from, to);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(CountOf<BridgeComp>(), 1);
        ASSERT_TRUE(RunUntil([&] { return CountOf<BridgeComp>() == 0; }));
        // The bridge goes when the last walker has left it, but jumps, falls and bursts still run
        // for a moment. The head count is right only after them.
        RunSeconds(1);
    }
};

TEST_F(CrossingTest, ArrivalsJoinFallFightOrCapture) {
    struct Case {
        const char* name;
        TowerPlan target;
        Side owner;
        int standing;
    };
    // Five humans cross each time. 3 + 5 fit into 18 places; of 6 places 4 are taken, so 2 join
    // and 3 fall. Against 9 defenders 4 are left; against 5 nobody is, and the tower keeps its
    // owner. Against 2, two die fighting, the third captures and the last two join it, which makes
    // 3.
    const Case cases[] = {
        {"all join", {Player, {0, 6}, 3, 2}, Player, 8},
        {"three fall", {Player, {0, 6}, 4, 1}, Player, 6},
        {"one for one", {Enemy, {0, 6}, 9, 2}, Enemy, 4},
        {"none left to capture", {Enemy, {0, 6}, 5, 2}, Enemy, 0},
        {"fight, capture, join", {Natural, {0, 6}, 2, 2}, Player, 3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        StartBarren({{{Player, {0, -6}, 5}, each.target, Bystander}});
        Cross(0, 1);
        EXPECT_TRUE(Tower(0).humans.empty());
        EXPECT_EQ(Tower(1).type, each.owner);
        EXPECT_EQ(Count(Tower(1).humans), each.standing);
        // Counts the whole level, where nobody else stands, so a dead or fallen human that was
        // never destroyed would show up here.
        EXPECT_EQ(CountOf<HumanComp>(), each.standing);
        EXPECT_EQ(Tower(1).flagMeshRenderer->material,
                  scene.FindFirst<PrefabReferences>()->Side(each.owner).generatorMaterial);
    }
}

TEST_F(CrossingTest, HumansLeaveInPairsFromTheEndOfTheListAndRunAtTenUnitsASecond) {
    StartBarren({{{Player, {0, -8}, 3}, {Player, {0, 8}}, Bystander}});
    // A copy, as the tower's own list shrinks while its humans leave.
    const std::vector<Entity> humans = Tower(0).humans;
    DrawBridge(0, 1);
    ASSERT_TRUE(RunUntil([&] { return CountOf<PathFollowerComp>() == 3; }));
    RunFrames();

    // The last of the list runs on the left at x -0.25, the one before it on the right at 0.25,
    // and the third half a unit behind the first.
    const Vec3 left = PositionOf(humans[2]);
    EXPECT_NEAR(left.x, -0.25f, 0.01f);
    EXPECT_THAT(PositionOf(humans[1]), IsNear(left + Vec3(0.5f, 0, 0), 0.01f));
    EXPECT_THAT(PositionOf(humans[0]), IsNear(left - Vec3(0, 0, 0.5f), 0.2f));
    EXPECT_EQ(humans[0].GetComponent<AnimationMeshComp>().animationIdx, 1);
    RunSeconds(0.5f);
    // 5 units in half a second are the ten units a second.
    EXPECT_THAT(PositionOf(humans[2]), IsNear(left + Vec3(0, 0, 5), 0.01f));

    ASSERT_TRUE(RunUntil([&] { return CountOf<BridgeComp>() == 0; }));
    EXPECT_EQ(Tower(1).humans.back(), humans[0]);
    EXPECT_EQ(humans[0].GetComponent<AnimationMeshComp>().animationIdx, 0);
}

TEST_F(CrossingTest, ASurplusHumanFallsBackIntoTheSeaAsTheDrawsDecide) {
    StartBarren({{{Player, {0, -8}, 1}, {Player, {0, 8.05f}, 6}, Bystander}});
    const Entity human = Tower(0).humans[0];
    DrawBridge(0, 1);
    // The three draws must come in the order in which the system makes them: yaw, distance, tilt.
    // Range leaves out its upper bound, so the distance is 5 or 6. The second Seed(3) hands the
    // same numbers to the system.
    Random::Seed(3);
    const float yaw = -45 + 90 * Random::Value();
    const auto distance = static_cast<float>(Random::Range(5, 7));
    const float tilt = -45 - 45 * Random::Value();
    Random::Seed(3);

    ASSERT_TRUE(RunUntil([&] { return human.HasComponent<PathFollowerComp>(); }));
    ASSERT_TRUE(RunUntil([&] { return !human.HasComponent<PathFollowerComp>(); }));
    RunSeconds(0.3f);
    // The target stands at z 8.05 with a radius of 0.75, so the bridge ends at 7.3.
    const Vec3 bridgeEnd(-0.25f, 0, 7.3f);
    const Vec3 fall = Euler(0, yaw, 0) * Vec3(0, 0, -distance) + Vec3(0, -5, 0);
    // Only the direction of the fall is compared, so the test doesn't depend on how far the human
    // has come by then.
    EXPECT_THAT(Normalized(PositionOf(human) - bridgeEnd), IsNear(Normalized(fall), 0.01f));
    EXPECT_THAT(TransformOf(human).Rotation(), IsNear(Euler(tilt, 0, 0), 0.01f));
    // The fall lasts between 0.4 and 0.5 seconds, after which the human is destroyed.
    RunSeconds(0.1f);
    EXPECT_TRUE(human.IsAlive());
    RunSeconds(0.1f);
    EXPECT_FALSE(human.IsAlive());
}

TEST_F(CrossingTest, TheAttackerAndTheLastDefenderMeetInTheAirAndBurst) {
    StartBarren({{{Player, {0, -8}, 1}, {Enemy, {0, 8}, 4}}});
    const Entity attacker = Tower(0).humans[0];
    const Entity defender = Tower(1).humans[3]; // stands at z 7.5; the bridge ends at 7.25
    DrawBridge(0, 1);
    ASSERT_TRUE(RunUntil([&] { return defender.HasComponent<KilledComp>(); }));
    RunSeconds(0.2f);
    EXPECT_TRUE(attacker.IsAlive() && defender.IsAlive());
    ASSERT_TRUE(RunUntil([&] { return !attacker.IsAlive() && !defender.IsAlive(); }, 0.1f));

    std::vector<float> burstsAtZ;
    for (Entity effect : EntitiesWith<DestroyLaterComp>()) {
        EXPECT_GT(PositionOf(effect).y, 0.99f);
        burstsAtZ.push_back(PositionOf(effect).z);
    }
    // The two meet halfway between 7.25 and 7.5, at 7.375, and each bursts 0.25 to its own side of
    // that: 7.125 and 7.625.
    EXPECT_THAT(burstsAtZ, testing::UnorderedElementsAre(testing::FloatNear(7.125f, 0.03f),
                                                         testing::FloatNear(7.625f, 0.03f)));
}

TEST_F(CrossingTest, ABridgePunchesItsSourceAndJoltsItsTarget) {
    StartBarren({{{Player, {0, -8}}, {Enemy, {0, 8}}}});
    const Entity source = EntitiesWith<HumanGeneratorComp>()[0];
    const Entity target = EntitiesWith<HumanGeneratorComp>()[1];
    DrawBridge(0, 1);
    EXPECT_THAT(TransformOf(source).LocalScale(), IsNear(Vec3(1.25f), 0.01f));

    ASSERT_TRUE(RunUntil([&] { return target.HasComponent<TweenComp>(); }));
    // The target is pushed half a unit away from the bridge, from 8 to 8.5, and is back in place
    // 0.3 seconds later.
    EXPECT_THAT(PositionOf(target), IsNear(Vec3(0, 0, 8.5f), 0.01f));
    EXPECT_THAT(Find("HitEffect")->GetTransform().Position(), IsNear(Vec3(0, 0, 7.25f), 0.01f));
    EXPECT_EQ(CountOf<BridgeComp>(), 0); // there was nobody to send
    RunSeconds(0.3f);
    EXPECT_THAT(PositionOf(target), IsNear(Vec3(0, 0, 8)));
    EXPECT_THAT(TransformOf(source).LocalScale(), IsNear(Vec3(1.0f)));
}

TEST_F(CrossingTest, ASourceLostWhileItsBridgeGrowsSendsNobody) {
    Start({{{Player, {0, -8}, 6}, {Player, {0, 8}}, Bystander}}); // a full source breeds no more
    DrawBridge(0, 1);
    // The owner changes after the bridge is drawn but before anyone has set out, so the system has
    // to look at the owner again when the bridge is done.
    Tower(0).type = Enemy;
    EXPECT_TRUE(RunUntil([&] { return CountOf<BridgeComp>() == 0; }, 0.7f));
    EXPECT_EQ(Count(Tower(0).humans), 6);
}

TEST_F(CrossingTest, AGateClonesEachWalkerOncePerCrossing) {
    StartBarren({{{Player, {0, -8}, 2, 3}, {Player, {0, 8}, 0, 3}, Bystander}, {{0, 0}}});
    EXPECT_EQ(scene.FindFirst<WorldText>()->text, "x3");
    PressAt({0, -8});
    // The drawn line passes the gate at the origin on the way up, back and up again, yet each
    // walker may be cloned only once on this bridge.
    for (Vec2 place : {Vec2(0, 4), Vec2(0, -4), Vec2(0, 8)}) { // through the gate three times
        DragTo(place);
    }
    Release();

    // "x3" means three copies besides the walker: 2 + 2 * 3 = 8. On the next bridge the same
    // humans are cloned again, and 8 become 32.
    ASSERT_TRUE(RunUntil([&] { return CountOf<PathFollowerComp>() == 8; }));
    const std::vector<Entity> walkers = EntitiesWith<PathFollowerComp>();
    // The last walker in the list is a fresh copy, which starts high above the bridge.
    EXPECT_NEAR(PositionOf(walkers.back()).y, 4.5f, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return CountOf<BridgeComp>() == 0; }));
    EXPECT_EQ(Count(Tower(1).humans), 8);

    Cross(1, 0);
    EXPECT_EQ(Count(Tower(0).humans), 32);
}

TEST_F(CrossingTest, AGateMakesNoHumansPastTheMostThatALevelMayHold) {
    constexpr int Most = MultiplicationSystem::MostHumans;
    const struct {
        const char* name;
        int walkers;
        int room; // for copies, as the walkers set out
    } cases[] = {
        {"four walkers, of whose twelve copies six fit", 4, 6},
        {"a pair in one frame, of whose six copies four fit", 2, 4},
    };
    for (const auto& [name, walkers, room] : cases) {
        SCOPED_TRACE(name);
        // The two enemy towers fill the level up to the wanted room. The division must leave no
        // remainder, which the check after the start confirms.
        const int crowd = (Most - walkers - room) / 2; // of 2520 places each
        StartBarren({{{Player, {0, -8}, walkers, 3},
                      {Player, {0, 8}, 0, 3},
                      {Enemy, {-9, 14}, crowd, 5, 28},
                      {Enemy, {9, 14}, crowd, 5, 28}},
                     {{0, 0}}});
        ASSERT_EQ(CountOf<HumanComp>(), Most - room);

        DrawBridge(0, 1);
        ASSERT_TRUE(RunUntil([&] { return CountOf<TriggerEnteredEventComp>() == 1; }));
        const Entity gate = EntitiesWith<MultiplicationComp>().at(0);
        // Walkers enter in pairs, so one event holds two. The room has to be counted down across
        // both, or each would fill it on its own.
        EXPECT_EQ(gate.GetComponent<TriggerEnteredEventComp>().colliders.size(), 2);
        ASSERT_TRUE(RunUntil([&] { return CountOf<BridgeComp>() == 0; }));
        RunSeconds(1);
        EXPECT_EQ(CountOf<HumanComp>(), Most);
        EXPECT_EQ(Count(Tower(1).humans), walkers + room);
    }
}

TEST_F(CrossingTest, NoWalkerStepsOverAGateAtTheLongestFrame) {
    StartBarren({{{Player, {0, -8}, 9, 3}, {Player, {0, 8}, 0, 3}, Bystander}, {{0, 0}}});
    DrawBridge(0, 1);
    for (int frame = 0; frame < 40; ++frame) {
        // At ten units a second a frame of 0.1 moves a walker a whole unit, so it could jump over
        // a thin gate between two frames. All 9 must still be cloned: 9 * 4 = 36, which just fills
        // three rings.
        runtime.RunFrame(0.1f);
    }
    EXPECT_EQ(Count(Tower(1).humans), 36);
}

TEST_F(CrossingTest, AColliderThatIsNoWalkerDoesNotStopTheCloning) {
    StartBarren({{{Player, {0, -8}, 1, 3}, {Player, {0, 8}, 1, 3}, Bystander}, {{0, 0}}});
    const Entity standing = Tower(1).humans[0];
    DrawBridge(0, 1);
    ASSERT_TRUE(RunUntil([&] { return CountOf<TriggerEnteredEventComp>() == 1; }));

    auto& entered =
        EntitiesWith<MultiplicationComp>()[0].GetComponent<TriggerEnteredEventComp>().colliders;
    const Object& view = TransformOf(standing).Owner();
    // Put in front, so that the system meets the standing human before the real walker and must
    // pass over it without leaving the loop.
    entered.insert(entered.begin(), {nullptr, view.GetComponent<Collider>()});
    RunFrames();
    // One standing, one walker and its three copies.
    EXPECT_EQ(CountOf<HumanComp>(), 5);
}

TEST_F(CrossingTest, OneGateAtATimeRisesStaysAndSinks) {
    Start({{{Player, {0, -8}}, Bystander}, {{-4, 0}, {4, 0}}});
    const Entity raised = EntitiesWith<MultiplicationSystem::RevealComp>().at(0);
    const std::vector<Entity> gates = EntitiesWith<MultiplicationComp>();
    // Which gate rises first is left to chance, so the test finds out instead of assuming an
    // order.
    const Entity sunk = gates[0] == raised ? gates[1] : gates[0];
    // Looks at 1 and at 10.9 seconds: the gate is fully up by the first and hasn't begun to sink
    // by the second. It must be down again by 12.1.
    for (float seconds : {1.0f, 9.9f}) {
        RunSeconds(seconds);
        EXPECT_EQ(PositionOf(raised).y, 0);
        EXPECT_EQ(PositionOf(sunk).y, -5);
    }
    EXPECT_TRUE(RunUntil([&] { return PositionOf(raised).y == -5; }, 1.2f));
    // The sunk gate rejoins the hidden ones behind the gate that waited, which this seed draws.
    Random::Seed(1);
    RunFrames(2);
    EXPECT_EQ(EntitiesWith<MultiplicationSystem::RevealComp>(), std::vector{sunk});
}

} // namespace
} // namespace VemorGame
