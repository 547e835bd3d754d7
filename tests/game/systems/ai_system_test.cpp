/*
 * Plays small planned levels and watches what the computer opponent does: how often it decides,
 * when it attacks, whom it picks and which way its bridges run. Its decisions are seen from
 * outside, by counting a line in the log and by looking for new bridge entities. Most plans use a
 * level number past the slowed early ones, so that the authored interval is the real one.
 */
#include "engine/math/random.h"
#include "engine/navigation/nav_components.h"
#include "engine/navigation/navigation.h"
#include "game/components/bridge_comps.h"
#include "game/harness/game_test.h"
#include "game/systems/ai_system.h"

#include <gmock/gmock.h>

namespace VemorGame {
namespace {

using enum Side;

// Levels 0 to 30 are slowed, so 31 is the first at which aiInterval holds as written.
constexpr int FirstLevelAtFullPace = 31;

class OpponentTest : public GameTest {
protected:
    int Decisions() const { return TimesLogged("Decision Time"); }

    // Counts how often the condition is asked, taken as once a frame, and turns that into seconds.
    // The count runs from the call, not from the last decision, so a full interval is measured
    // only right after a start or a decision.
    float SecondsToNextDecision() {
        const int before = Decisions();
        int frames = 0;
        EXPECT_TRUE(RunUntil([&] {
            ++frames;
            return Decisions() > before;
        }));
        return static_cast<float>(frames) * Runtime::SteadyDelta;
    }
};

TEST_F(OpponentTest, ItIsSlowedInTheEarlyLevelsAndARestartDoesNotSlowItAgain) {
    struct Case {
        int level;
        float authored;
        float actual;
    };
    // The slowdown adds 4 seconds and doesn't multiply: 2 becomes 6 and 4 becomes 8. If a restart
    // added it again, the second measurement would give 10 or 12.
    for (const auto& [level, authored, actual] : {Case{0, 2, 6}, Case{30, 4, 8}, Case{31, 4, 4}}) {
        SCOPED_TRACE(level);
        Start({.towers = {{Player, {0, -8}, 6}, {Enemy, {0, 8}}}, .aiInterval = authored}, level);
        EXPECT_NEAR(SecondsToNextDecision(), actual, 0.1f);
        ClickOn("Restart");
        FinishLoading();
        EXPECT_NEAR(SecondsToNextDecision(), actual, 0.1f);
    }
}

TEST_F(OpponentTest, SettingsThatAreSwitchedOffLeaveItTheDefaultPace) {
    Start({.towers = {{Player, {0, -8}, 6}, {Enemy, {0, 8}}}, .aiInterval = 4},
          FirstLevelAtFullPace);
    // Start has written the plan to this file, so the edit must come after it; the restart then
    // loads the changed scene.
    std::string level = tempAssets.Read("scenes/planned.json");
    const std::string_view settings = R"("type": "LevelSettingsMono",)";
    level.replace(level.find(settings), settings.size(),
                  R"("type": "LevelSettingsMono", "enabled": false,)");
    tempAssets.Write("scenes/planned.json", level);
    ClickOn("Restart");
    FinishLoading();

    EXPECT_NEAR(SecondsToNextDecision(), SharedData::LevelSettings().aiDecisionDuration, 0.1f);
}

TEST_F(OpponentTest, WhenOutnumberedItHoldsBackOnlySoLong) {
    struct Case {
        int playerRings;
        int patience;
        int attacksAtDecision;
    };
    // One ring holds 6 humans, so the player stays level with the enemy's 6 and the first decision
    // attacks. Two rings hold 18, so the player grows past 6 and the opponent waits one decision
    // more than its patience: 2 gives three waits and an attack at the fourth, 0 gives an attack
    // at the second.
    for (const auto& [rings, patience, attacksAt] : {Case{1, 2, 1}, Case{2, 2, 4}, Case{2, 0, 2}}) {
        // The decisions are counted from the log, so lines of the case before would be added to
        // this one.
        log.infos.clear();
        Start({.towers = {{Player, {0, -8}, 6, rings}, {Enemy, {0, 8}, 6}},
               .aiInterval = 1,
               .forceToAttackTurn = patience},
              FirstLevelAtFullPace);
        ASSERT_TRUE(RunUntil([&] { return CountOf<BridgeComp>() == 1; }));
        EXPECT_EQ(Decisions(), attacksAt);
    }
}

TEST_F(OpponentTest, ItDrawsTheAttackerAndThenTheTargetWhateverTheirStrength) {
    Start({.towers = {{Enemy, {-5, 8}, 18, 2},
                      {Enemy, {5, 8}},
                      {Player, {-5, -8}, 0, 2},
                      {Natural, {0, -8}, 0, 2},
                      {Player, {5, -8}, 0, 2}},
           .aiInterval = 0.25f},
          FirstLevelAtFullPace);
    const std::vector<Entity> towers = EntitiesWith<HumanGeneratorComp>();
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        // The test makes the same two draws as the system, attacker first, and then seeds again so
        // that the system repeats them. The upper bound of Range is left out: 0 or 1 picks an
        // enemy tower, 2 to 4 one of the rest. Another draw before the decision would shift the
        // result.
        Random::Seed(seed);
        const Entity attacker = towers[Random::Range(0, 2)];
        const Entity target = towers[2 + Random::Range(0, 3)];
        Random::Seed(seed);
        SecondsToNextDecision();
        const BridgeComp& bridge = EntitiesWith<BridgeComp>().back().GetComponent<BridgeComp>();
        EXPECT_EQ(bridge.fromGenerator, attacker);
        EXPECT_EQ(bridge.toGenerator, target);
    }
}

TEST_F(OpponentTest, ItsRoutesGoRoundOtherTowers) {
    Start({.towers = {{Player, {0, -10}}, {Enemy, {0, 10}, 6}, {Enemy, {0, 0}, 0, 4}},
           .aiInterval = 0.1f},
          FirstLevelAtFullPace);
    std::shared_ptr<const BridgePath> detour;
    ASSERT_TRUE(RunUntil([&] {
        for (Entity entity : EntitiesWith<BridgeComp>()) {
            const BridgeComp& bridge = entity.GetComponent<BridgeComp>();
            // Only the route between the two outer towers, 20 apart, can be longer than 15; one to
            // or from the middle covers about half of that. Holding the shared pointer keeps the
            // path after its bridge is gone.
            detour = bridge.path->pathLength > 15 ? bridge.path : detour;
        }
        return detour != nullptr;
    }));
    for (const Vec3& point : detour->points) {
        // Tower 2 stands at the origin, so a point's length is its distance from that tower's
        // centre.
        EXPECT_GT(glm::length(point), Tower(2).radius);
        EXPECT_FLOAT_EQ(point.y, -0.01f);
    }
}

TEST_F(OpponentTest, WithoutARouteItReportsAndMakesNoBridge) {
    Start({.towers = {{Player, {0, -8}}, {Enemy, {0, 8}, 6}}, .aiInterval = 1},
          FirstLevelAtFullPace);
    // Baking from nothing leaves no ground to walk on, so the search for a route must fail.
    Navigation::Current().Bake({});
    SecondsToNextDecision();
    const std::vector<Entity> towers = EntitiesWith<HumanGeneratorComp>();
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("there is no path between" + towers[1].ToString() + ", " +
                                     towers[0].ToString()));
    EXPECT_EQ(CountOf<BridgeComp>(), 0);
}

TEST_F(OpponentTest, ARouteTooShortToWalkMakesNoBridge) {
    // Each end lies 0.3 off its rim, so these ends are 0.05 apart, on open ground.
    Start({.towers = {{Player, {0, -1.075f}}, {Enemy, {0, 1.075f}, 6}}, .aiInterval = 1},
          FirstLevelAtFullPace);
    const Ref<Object> ground = scene.CreateObject("Ground");
    ground->AddComponent<NavArea>();
    Navigation::Current().Bake(std::span(&ground, 1));
    const std::vector<Entity> towers = EntitiesWith<HumanGeneratorComp>();
    // Makes sure that a route is found but has a single point. BridgePath throws on fewer than
    // two, so the system has to give up before it builds one.
    ASSERT_EQ(Count(Systems::AiSystem::GetPath(towers[1], towers[0])), 1);

    SecondsToNextDecision();
    EXPECT_EQ(CountOf<BridgeComp>(), 0);
}

} // namespace
} // namespace VemorGame
