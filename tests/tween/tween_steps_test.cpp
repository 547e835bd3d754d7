/*
 * Samples single tween steps at chosen times, with no world, entity or clock. PoseAt hands a step
 * a pose full of marker values, and the tests compare what comes back, so they see both what a
 * step writes and what it leaves alone. The shakes are random, so their test replays the generator
 * from the same seed.
 */
#include "engine/core/errors.h"
#include "engine/math/random.h"
#include "support/math_matchers.h"
#include "tween/steps/position_tweens.h"
#include "tween/steps/rotation_tweens.h"
#include "tween/steps/scale_tweens.h"

#include <gtest/gtest.h>

namespace Vemor::Tween {
namespace {

using Testing::IsNear;

// The sevens mark what a step has not touched. A case that names just .pos therefore also demands
// that rotation and scale are still at seven.
struct Pose {
    Vec3 pos{7.0f};
    Quat rot = Euler(7, 7, 7);
    Vec3 scale{7.0f};
};

Pose PoseAt(const Tween& step, float time) {
    Pose pose;
    step.Interpolate(pose.pos, pose.rot, pose.scale, time);
    return pose;
}

// Gives 1.5 at time 1, so a step that ignored its curve or clamped the result to the target would
// be caught.
float Overshoot(float t) {
    return 1.5f * t;
}

TEST(TweenStepsTest, EachStepWritesItsOwnPartOfThePose) {
    const Quat tilted = Euler(90, 0, 0);
    const auto move = PositionTween::Move({1, 0, 0}, {0, 5, 0}, Overshoot);
    const auto turn = RotationTween::Rotate(tilted, Euler(0, 90, 0), Overshoot);
    // The second argument is a factor for each axis. At 1.5 times the way, x goes from 1 towards 2
    // and reaches 2.5, while z goes from 4 towards 2 and reaches 1.
    const auto grow = ScaleTween::Scale({1, 2, 4}, {2, 1, 0.5f}, Overshoot);
    const auto hop = JumpTween::Jump({1, 0, 0}, {0, 2, 0});
    const auto leap = JumpTween::JumpTo({0, 0, 0}, {4, 0, 0}, {0, 2, 0});
    const auto swing = RotationSwingTween::Swing(tilted, Euler(0, 0, 64), 2);

    // Jumps follow a parabola: a quarter of the way into a hop of height 2, 4 * 0.25 * 0.75 * 2
    // gives 1.5. The swing of 64 degrees fades with the square of the time left: at 0.125 it is 64
    // * 0.875 * 0.875 = 49, and at 0.375 it is 25 on the other side.
    const struct {
        const Tween& step;
        float time;
        Pose expected;
    } cases[] = {
        {move, 0.5f, {.pos = {1, 3.75f, 0}}},
        {move, 1.0f, {.pos = {1, 7.5f, 0}}},
        {turn, 1.0f, {.rot = Euler(0, 135, 0) * tilted}},
        {grow, 1.0f, {.scale = {2.5f, 2, 1}}},
        {hop, 0.25f, {.pos = {1, 1.5f, 0}}},
        {hop, 1.0f, {.pos = {1, 0, 0}}},
        {leap, 0.5f, {.pos = {2, 2, 0}}},
        {leap, 0.75f, {.pos = {3, 1.5f, 0}}},
        {swing, 0.0f, {.rot = tilted}},
        {swing, 0.125f, {.rot = Euler(0, 0, -49) * tilted}},
        {swing, 0.375f, {.rot = Euler(0, 0, 25) * tilted}},
        {swing, 0.625f, {.rot = Euler(0, 0, -9) * tilted}},
        {swing, 1.0f, {.rot = tilted}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const Pose pose = PoseAt(each.step, each.time);
        EXPECT_THAT(pose.pos, IsNear(each.expected.pos));
        EXPECT_THAT(pose.rot, IsNear(each.expected.rot, 1e-3f));
        EXPECT_THAT(pose.scale, IsNear(each.expected.scale));
    }
}

TEST(TweenStepsTest, ShakesVisitTheirRandomSamplesAndEndWhereTheyBegan) {
    const Vec3 rest{1, 2, 3};
    Random::Seed(1);
    const auto shake = ShakePosTween::Shake(rest, 0.5f, 1.0f, 5);
    const auto throb = ShakeScaleTween::Shake(rest, 0.1f, 0.2f, 3);

    // Five samples lie at 0, 0.25, 0.5, 0.75 and 1, and both ends are at rest. Three are therefore
    // drawn for the shake and then one for the throb, in the order in which the two were built.
    Random::Seed(1);
    for (const float time : {0.25f, 0.5f, 0.75f}) {
        // Drawn in a statement of its own, because C++ does not fix the order of two draws within
        // one expression.
        const Vec3 direction = Random::UnitVector();
        EXPECT_THAT(PoseAt(shake, time).pos, IsNear(rest + direction * Random::Range(0.5f, 1.0f)));
    }
    EXPECT_THAT(PoseAt(throb, 0.5f).scale, IsNear(rest * (1.0f + Random::Range(0.1f, 0.2f))));
    for (const float time : {0.0f, 1.0f}) {
        EXPECT_THAT(PoseAt(shake, time).pos, IsNear(rest));
        EXPECT_THAT(PoseAt(throb, time).scale, IsNear(rest));
    }
}

TEST(TweenStepsTest, AShakeNeedsASample) {
    EXPECT_THROW(ShakePosTween::Shake({}, 0, 1, 0), IndexError);
    EXPECT_THROW(ShakeScaleTween::Shake({}, 0, 1, -1), IndexError);
    // A single sample is the resting value itself, so the strength of 1 to 2 has no effect.
    EXPECT_EQ(PoseAt(ShakePosTween::Shake(Axis::Up, 1, 2, 1), 0.5f).pos, Axis::Up);
}

} // namespace

} // namespace Vemor::Tween
