/*
 * Takes a bridge from launch to removal. Launch stores the route and adds BridgeGeneratorComp, and
 * Update then grows the bridge each frame until its front reaches the end. Arrive swaps that
 * component for BridgeActiveComp and sends off the source's humans, each with a tween that ends by
 * giving it a PathFollowerComp. The bridge stays until the last human to leave has neither a tween
 * nor a follower, or is dead.
 */
#include "game/systems/bridge_system.h"

#include "engine/core/frame_time.h"
#include "engine/render/line_renderer.h"
#include "game/components/animation_mesh_comp.h"
#include "game/components/path_follower_comp.h"
#include "game/path/path_math.h"
#include "game/shared/animation_mesh_generator.h"
#include "lib/extensions/list_extensions.h"
#include "tween/tween_extensions.h"

namespace VemorGame::Systems {
namespace {

// Multiples of the line's authored width.
constexpr float DrawnWidth = 1.0f;
constexpr float BuiltWidth = 2.0f;
constexpr float SwollenWidth = 5.0f;
constexpr float SwellLength = 3.0f; // from the built part to the widest point, in world units

constexpr float JoltDistance = 0.5f;
constexpr float JoltDuration = 0.25f;

// The humans leave in pairs, and jump onto the two lanes of the bridge.
constexpr float PairInterval = 0.05f;
constexpr float LaneOffset = 0.25f;
constexpr Vec3 BoardingJump{0.0f, 2.0f, 0.0f};
constexpr float BoardingDuration = 0.25f;

/// Positions along the line are fractions of its length. The swelling enters from before the
/// line's start, and has left by its end on arrival.
void ShowGrowing(const BridgeComp& bridge, const Color& color, float builtLength) {
    const float swell = SwellLength / bridge.path->pathLength;
    const float front = Lerp(-2.0f * swell, 1.0f, builtLength / bridge.path->pathLength);

    LineRenderer& line = *bridge.lineRenderer;
    line.gradient = {Gradient::Mode::Stepped,
                     {{color, front + 1.5f * swell}, {Colors::White, 1.0f}}};
    line.widthCurve = {
        {.time = front, .value = BuiltWidth, .outTangent = 1.0f},
        {.time = front + swell, .value = SwollenWidth, .inTangent = 1.0f, .outTangent = -1.0f},
        {.time = front + 3.0f * swell, .value = DrawnWidth, .inWeight = 1.0f, .outWeight = 1.0f},
    };
}

void ShowBuilt(LineRenderer& line, const Color& color) {
    line.widthCurve = Curve::Constant(BuiltWidth);
    line.gradient = Gradient(color);
}

void Jolt(Entity generator, const Vec3& hitPoint) {
    // A generator in a tween may be away from its place. Taking that position as its rest would
    // make the tween below bring it back to the wrong spot.
    if (generator.HasComponent<TweenComp>()) {
        return;
    }
    Transform& transform = TransformOf(generator);
    const Vec3 rest = transform.Position();
    // The generator is put 0.5 units away from the hit at once, and only the way back is animated.
    transform.SetPosition(rest + Normalized(rest - hitPoint) * JoltDistance);
    TweenExtensions::Tween(generator, false)
        .MoveTo(JoltDuration, rest, Easing::SmoothStart2)
        .Start();
}

void StartRunning(Entity human) {
    human.GetComponent<AnimationMeshComp>().animationIdx = AnimationMeshGenerator::Running;
}

/// `turn` is the human's place in the order of leaving.
void Send(Entity human, int turn, const BridgeComp& bridge) {
    const BridgePath& path = *bridge.path;
    // Turns 0 and 1 share a wait of 0.05 s on opposite lanes. Turn 5 belongs to pair 2, so it
    // waits 0.15 s and takes the lane at +0.25.
    const int pair = turn / 2;
    const float wait = static_cast<float>(pair + 1) * PairInterval;
    const float lane = turn % 2 == 1 ? LaneOffset : -LaneOffset;
    const PathFollowerComp follower{.path = bridge.path,
                                    .targetGenerator = bridge.toGenerator,
                                    .walker = PathMath::GetStartWalker(path.points),
                                    .offset = {lane, 0.0f, 0.0f}};

    // The follower is added only on landing, so nothing walks the human along the path while it
    // still waits or jumps. The lambda holds its own copy, because it runs after this function has
    // returned.
    TweenExtensions::Tween(human, false)
        .Wait(wait)
        .AddCallback(StartRunning)
        .JumpTo(path.points[0] + path.rights[0] * lane, BoardingJump, BoardingDuration)
        .AddCallback(
            [follower](Entity landed) { landed.AddComponent<PathFollowerComp>() = follower; })
        .Start();

    // The turn takes half the wait, so it is short enough to finish before the jump.
    const Vec3 toBridge = path.points[0] - TransformOf(human).Position();
    TweenExtensions::Tween(human, false)
        .RotateTo(wait * 0.5f, LookRotation(Flattened(toBridge)), Easing::SmoothStart2)
        .Start();
}

bool IsUnderWay(Entity human) {
    // The tween stands for the wait and the jump, the follower for the crossing. Being alive is
    // tested first, as the component checks need a living entity.
    return human.IsAlive() &&
           (human.HasComponent<TweenComp>() || human.HasComponent<PathFollowerComp>());
}

} // namespace

// The entity must already have a BridgeComp with its line renderer, and the route must have points
// to walk. The shown line is replaced by the route, so a hand-drawn line gives way to its
// resampled form.
void BridgeSystem::Launch(Entity bridgeEntity, HumanInfo::Type side, Entity fromGenerator,
                          Entity toGenerator, std::vector<Vec3> route) {
    BridgeComp& bridge = bridgeEntity.GetComponent<BridgeComp>();
    bridge.path = std::make_shared<const BridgePath>(std::move(route));
    bridge.humanType = side;
    bridge.fromGenerator = fromGenerator;
    bridge.toGenerator = toGenerator;
    bridge.lineRenderer->points = bridge.path->points;
    bridgeEntity.AddComponent<BridgeGeneratorComp>() = {
        .walker = PathMath::GetStartWalker(bridge.path->points), .speed = ActivatorInitSpeed};
}

void BridgeSystem::Update() {
    for (int i : *generationFilter) {
        Grow(generationFilter->GetEntity(i), generationFilter->Get1(i), generationFilter->Get2(i));
    }
    for (int i : *activeBridgeFilter) {
        if (!IsUnderWay(activeBridgeFilter->Get2(i).lastHumanEntity)) {
            activeBridgeFilter->GetEntity(i).Destroy();
        }
    }
}

void BridgeSystem::Grow(Entity entity, const BridgeComp& bridge, BridgeGeneratorComp& growth) {
    // From 5 units per second the front reaches 20 after 0.2 s and 80 after a full second, so long
    // bridges take little longer than short ones.
    growth.speed += Time::Delta() * ActivatorAcceleration;
    const bool arrived =
        PathMath::Walk(bridge.path->points, growth.walker, growth.speed * Time::Delta());

    const Color color = prefabReferences->Side(bridge.humanType).pathColor;
    if (arrived) {
        ShowBuilt(*bridge.lineRenderer, color);
        Arrive(entity, bridge);
    } else {
        ShowGrowing(bridge, color, growth.walker.totalDistance);
    }
}

// The bridge is taken by value, so it stays usable whatever creating, destroying and changing
// components below does to the stored one.
void BridgeSystem::Arrive(Entity entity, BridgeComp bridge) {
    const Vec3 end = VemLast(bridge.path->points);
    Jolt(bridge.toGenerator, end);
    GameObjectEntity::CreateEntityPooled(*world, prefabReferences->bridgeHitEffectPrefab, end,
                                         NoRotation);

    HumanGeneratorComp& source = bridge.fromGenerator.GetComponent<HumanGeneratorComp>();
    // The source may have changed sides or lost its humans while the bridge grew. The jolt and the
    // burst have played by then, but nobody crosses.
    if (source.type != bridge.humanType || source.humans.empty()) {
        entity.Destroy();
        return;
    }

    const int count = Count(source.humans);
    for (int turn = 0; turn < count; ++turn) {
        // With five humans, index 4 leaves first and index 0 last.
        Send(source.humans[count - 1 - turn], turn, bridge); // from the top of the pile down
    }
    entity.RemoveComponent<BridgeGeneratorComp>();
    // The front human has the last turn, so its end marks the end of the crossing. It must be read
    // before the list is cleared.
    entity.AddComponent<BridgeActiveComp>().lastHumanEntity = source.humans.front();
    // The humans now belong to the crossing: off the list, they are no longer pulled to their
    // slots, and the generator has their places free again.
    source.humans.clear();
}

} // namespace VemorGame::Systems
