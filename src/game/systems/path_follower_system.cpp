/*
 * Moves each follower along its bridge by one stride a frame and, at the end, settles it with the
 * target generator. Arrivals are settled one by one within the loop, and each may change the
 * generator for the next: with one defender left, the first attacker fights it and the second
 * captures the generator. Those who fall are destroyed by their tween, and those who fight are
 * left to KillSystem through KilledComp.
 */
#include "game/systems/path_follower_system.h"

#include "engine/core/frame_time.h"
#include "engine/math/random.h"
#include "game/components/human_comp.h"
#include "game/components/human_generator_comp.h"
#include "game/components/multiplication_comps.h"
#include "game/path/path_math.h"
#include "game/shared/animation_mesh_generator.h"
#include "game/shared/constants.h"
#include "lib/extensions/list_extensions.h"
#include "tween/tween_extensions.h"

#include <algorithm>

namespace VemorGame::Systems {
namespace {

constexpr float FallDepth = 5.0f;
constexpr float MaxFallYaw = 45.0f;  // degrees to either side of straight back
constexpr float MinFallTilt = 45.0f; // degrees; it may be up to twice this
constexpr int MinFallDistance = 5;
constexpr int MaxFallDistance = 6;

constexpr float FightDuration = 0.25f;
constexpr Vec3 FightJump{0.0f, 1.0f, 0.0f};

/// Bounces back off a full generator and into the sea.
void Fall(Entity human, const Vec3& lastStep) {
    const Vec3 position = TransformOf(human).Position();
    // From y = 0 the height is 5 and the fall lasts 2 * sqrt(5) / Speed, about 4.47 / Speed. A
    // human already below -FallDepth would otherwise give the root a negative number.
    const float height = std::max(0.0f, position.y + FallDepth);
    const float duration = 2.0f * std::sqrt(height) / Constants::Speed;

    const float yaw = Lerp(-MaxFallYaw, MaxFallYaw, Random::Value());
    // The upper bound is exclusive, so the distance is 5 or 6.
    const auto distance = static_cast<float>(Random::Range(MinFallDistance, MaxFallDistance + 1));
    // Subtracting turns the last step around, so the human flies back the way it came, up to 45
    // degrees to either side.
    const Vec3 landing = position - Euler(0.0f, yaw, 0.0f) * Normalized(lastStep) * distance;
    TweenExtensions::Tween(human, false)
        .MoveTo(duration, {landing.x, -FallDepth, landing.z}, Easing::SmoothStart2)
        .DestroyEntity()
        .Start();

    // Between 45 and 90 degrees, reached halfway through the fall.
    const float tilt = MinFallTilt + MinFallTilt * Random::Value();
    TweenExtensions::Tween(human, true)
        .RotateTo(duration * 0.5f, Euler(-tilt, 0.0f, 0.0f), Easing::SmoothStart2)
        .Start();
}

void LeapToDeath(Entity human, const Vec3& target) {
    TweenExtensions::Tween(human, false).JumpTo(target, FightJump, FightDuration).Start();
    // The same time as the jump, so that the human bursts as the leap ends.
    human.AddComponent<KilledComp>().timer = FightDuration;
}

/// The attacker and the generator's last human meet in the air, and both die.
void Fight(Entity attacker, const Vec3& bridgeEnd, HumanGeneratorComp& generator) {
    // Needs a generator with at least one human. The defender is taken off the list at once, so
    // that another attacker in this frame cannot meet it too.
    const Entity defender = VemLast(generator.humans);
    VemRemoveLast(generator.humans);

    const Vec3 post = TransformOf(defender).Position();
    // Halfway between the two and raised by the jump: from x = 0 and x = 2 at height 0, they meet
    // at x = 1, y = 1. `apart` points towards the bridge, so each stops a UnitRadius short on its
    // own side.
    const Vec3 clash = (bridgeEnd + post) * 0.5f + FightJump;
    const Vec3 apart = Normalized(Flattened(bridgeEnd - post)) * Constants::UnitRadius;
    LeapToDeath(attacker, clash + apart);

    defender.RemoveComponent<TweenComp>(); // it may still be growing
    // Removing the tween leaves the scale wherever it had got to.
    TransformOf(defender).SetLocalScale(Vec3(1.0f));
    LeapToDeath(defender, clash - apart);
}

} // namespace

void PathFollowerSystem::Update() {
    const float stride = Time::Delta() * Constants::Speed;
    auto& followers = *pathFollowerFilter;
    for (int i : followers) {
        PathFollowerComp& follower = followers.Get1(i);
        const BridgePath& path = *follower.path;
        const bool arrived = PathMath::Walk(path.points, follower.walker, stride);

        // The sideways offset follows the path's right vector at the current point and so turns
        // with the bridge, while y and z are added along the world's axes.
        const Vec3 position = follower.walker.currentPosition +
                              path.rights[follower.walker.currentIdx] * follower.offset.x +
                              Vec3(0.0f, follower.offset.y, follower.offset.z);
        Transform& transform = *followers.Get2(i).transform;
        // Taken before SetPose overwrites the old position. It gives both the facing and, for a
        // human that falls, the direction to bounce back from.
        const Vec3 step = position - transform.Position();
        transform.SetPose(position, LookRotation(step));

        if (arrived) {
            followers.Get3(i).animationIdx = AnimationMeshGenerator::Idle;
            Arrive(followers.GetEntity(i), follower, step);
        }
    }
}

void PathFollowerSystem::Arrive(Entity human, const PathFollowerComp& follower,
                                const Vec3& lastStep) {
    human.RemoveComponent<MultipliedMarkComp>();

    const HumanInfo::Type side = human.GetComponent<HumanComp>().type;
    HumanGeneratorComp& target = follower.targetGenerator.GetComponent<HumanGeneratorComp>();
    // The order of the cases matters: after the first two the generator is the other side's, and
    // only one without defenders is captured.
    if (target.type == side && target.HasRoom()) {
        target.humans.push_back(human);
    } else if (target.type == side) {
        Fall(human, lastStep);
    } else if (!target.humans.empty()) {
        Fight(human, follower.walker.currentPosition, target);
    } else {
        target.type = side;
        target.Paint(prefabReferences->Side(side));
        target.humans.push_back(human);
    }

    // Must stay last, since `follower` refers to the component removed here.
    human.RemoveComponent<PathFollowerComp>();
}

} // namespace VemorGame::Systems
