/*
 * Runs the computer opponent on a timer. Each time the interval has passed, Decide sorts the
 * generators into its own and all others, weighs their crowds, and either waits or picks an
 * attacker and a target. CreatePath then finds a route between the two and hands it with a new
 * bridge entity to BridgeSystem, which does the growing and sends the humans. The interval comes
 * from the shared level settings, which Awake may lengthen before the first Update.
 */
#include "game/systems/ai_system.h"

#include "bridge/binding/game_object_entity.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/render/debug_draw.h"
#include "game/path/path_math.h"
#include "game/scene/custom_scene_manager.h"
#include "game/systems/bridge_system.h"
#include "game/systems/effects.h"
#include "lib/debug/vem_debug.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace VemorGame::Systems {
namespace {

constexpr int LastGentleLevel = 30;
constexpr float GentleSlowdown = 2.0f;
constexpr float ShortestGentleInterval = 6.0f; // seconds

constexpr float RimClearance = 0.3f; // a route's ends lie this far outside the generators
constexpr float RouteDrop = 0.01f;   // below the navigation mesh

Entity PickAtRandom(const std::vector<Entity>& entities) {
    return entities[Random::Range(0, Count(entities))];
}

void ReportNoRoute(Entity from, Entity to, const Vec3& start, const Vec3& end) {
    constexpr float MarkerRadius = 0.5f;
    Log::Error(fmt::format("there is no path between{}, {}", from.ToString(), to.ToString()));
    VemDebug::DrawSphere(start, MarkerRadius, Colors::Green);
    VemDebug::DrawSphere(end, MarkerRadius, Colors::Red);
    DebugDraw::Current().Pause();
}

void DrawDebugRoute(std::span<const Vec3> route) {
    constexpr float Seconds = 5.0f;
    for (std::size_t i = 1; i < route.size(); ++i) {
        DebugDraw::Current().Line(route[i - 1], route[i], Colors::Red, Seconds);
    }
}

} // namespace

void AiSystem::Awake() {
    if (Game::CustomSceneManager::currentLevel <= LastGentleLevel) {
        float& interval = levelSettings->aiDecisionDuration;
        // An interval of 2 s doubles to 4 s and is raised to the floor of 6 s, while one of 5 s
        // becomes 10 s.
        interval = std::max(ShortestGentleInterval, interval * GentleSlowdown);
    }
}

void AiSystem::Update() {
    decisionTimer += Time::Delta();
    if (decisionTimer >= levelSettings->aiDecisionDuration) {
        Log::Info("Decision Time");
        // Subtracting, rather than setting to zero, carries the overshoot into the next interval,
        // so decisions keep their average pace whatever the frame rate.
        decisionTimer -= levelSettings->aiDecisionDuration;
        Decide();
    }
}

void AiSystem::Decide() {
    own.clear();
    targets.clear();
    // Both start beyond any real count, so the first generator of each group replaces them. The
    // check for empty lists below comes before they are compared.
    int strongestOwn = -1;
    int weakestTarget = std::numeric_limits<int>::max();
    for (int i : *generatorFilter) {
        const HumanGeneratorComp& generator = generatorFilter->Get1(i);
        if (generator.type == HumanInfo::Type::Enemy) {
            own.push_back(generatorFilter->GetEntity(i));
            strongestOwn = std::max(strongestOwn, Count(generator.humans));
        } else {
            targets.push_back(generatorFilter->GetEntity(i));
            weakestTarget = std::min(weakestTarget, Count(generator.humans));
        }
    }
    if (own.empty() || targets.empty()) {
        return;
    }

    // The counter is tested before it is raised: with a forceToAttackTurn of 3, an outnumbered
    // opponent holds back at counts 0 to 3, four times, and attacks at the fifth decision.
    if (strongestOwn < weakestTarget &&
        forceToAttackTurnCounter <= levelSettings->forceToAttackTurn) {
        ++forceToAttackTurnCounter;
        return;
    }
    forceToAttackTurnCounter = 0;
    // C++ leaves the order of evaluating arguments open, so two draws inside the call could
    // consume the random numbers in either order.
    const Entity attacker = PickAtRandom(own); // drawn before the target
    CreatePath(attacker, PickAtRandom(targets));
}

void AiSystem::CreatePath(Entity enemyGenerator, Entity targetGenerator) {
    std::vector<Vec3> route = GetPath(enemyGenerator, targetGenerator);
    // Tested before anything is created, so a failed search leaves no bridge entity behind.
    if (Count(route) < BridgePath::MinPoints) {
        return;
    }
    Effects::GeneratorScaleEffect(enemyGenerator);
    const Entity bridge =
        GameObjectEntity::CreateEntity(*world, prefabReferences->bridgeEntityPrefab);
    BridgeSystem::Launch(bridge, HumanInfo::Type::Enemy, enemyGenerator, targetGenerator,
                         std::move(route));
}

std::vector<Vec3> AiSystem::GetPath(Entity enemyGenerator, Entity targetGenerator) {
    const auto& from = enemyGenerator.GetComponent<HumanGeneratorComp>();
    const auto& to = targetGenerator.GetComponent<HumanGeneratorComp>();
    const Vec3 start = Flattened(from.PointTowards(to.pos, from.radius + RimClearance));
    const Vec3 end = to.PointTowards(from.pos, to.radius + RimClearance);

    const std::vector<Vec3> corners = Navigation::Current().FindPath(start, end);
    // A single corner has no segment to resample.
    if (corners.size() < 2) {
        ReportNoRoute(enemyGenerator, targetGenerator, start, end);
        return {};
    }

    std::vector<Vec3> route = PathMath::Resample(corners, BridgePath::PointSpacing);
    for (Vec3& point : route) {
        point.y -= RouteDrop;
    }
    DrawDebugRoute(route);
    return route;
}

} // namespace VemorGame::Systems
