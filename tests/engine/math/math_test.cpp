/*
 * Checks rotations, vectors and random draws against results worked out by hand. The rotation
 * tests turn axis vectors or compare whole rotations within a tolerance, while the tiny-vector and
 * random tests compare exactly. The random draws come from one shared generator, so the test that
 * expects a fixed number seeds it first.
 */
#include "engine/math/matrix.h"
#include "engine/math/random.h"
#include "support/math_matchers.h"

#include <set>

namespace Engine {
namespace {

using Testing::IsNear;

TEST(Rotation, EulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(-Axis::Up));
    // Right goes to up about z, up to forward about x, forward to right about y.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
    // The z turn leaves forward alone, the x turn takes it to down, and the y turn leaves down
    // alone.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Forward, IsNear(-Axis::Up));
}

TEST(Rotation, LookRotationFacesAnyDirection) {
    // The last two point straight up and down, where an upright reference can't settle the roll,
    // so only the facing is checked.
    for (const Vec3& direction : {Vec3(1, 2, -3), Vec3(0, 0, -1), Vec3(0, 5, 0), Vec3(0, -1, 0)}) {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(Normalized(direction)));
    }
    for (const float yaw : {0.0f, 90.0f, 135.0f, 179.99f, -100.0f, -20.0f}) {
        const Quat upright = Euler(-40, yaw, 0);
        const Quat rolled = Euler(-40, yaw, 30);
        EXPECT_THAT(LookRotation(upright * Axis::Forward * 0.01f), IsNear(upright));
        EXPECT_THAT(LookRotation(rolled * Axis::Forward, rolled * Axis::Up), IsNear(rolled));
    }
}

TEST(Rotation, InterpolatesTheShortWay) {
    // The short way from 10 to 350 is 20 degrees through 0; the long way would be at 180 by the
    // halfway point.
    EXPECT_THAT(Slerp(Euler(0, 10, 0), Euler(0, 350, 0), 0.5f), IsNear(NoRotation));
    EXPECT_THAT(Lerp(Euler(0, 10, 0), Euler(0, 350, 0), 0.5f), IsNear(NoRotation));
    EXPECT_THAT(RotateTowards(NoRotation, Euler(0, 270, 0), 30), IsNear(Euler(0, -30, 0)));
}

TEST(Vector, ATinyVectorHasNoDirection) {
    const Vec3 tiny(0, 0, -9e-6f);
    EXPECT_EQ(Normalized(tiny), Vec3{});
    EXPECT_EQ(LookRotation(tiny), NoRotation);
    EXPECT_EQ(Angle(tiny, Vec3(-1, -1, -1)), 0.0f);
}

TEST(Random, ASeedGivesTheSameDrawsOnEveryPlatform) {
    Random::Seed(5489); // the standard's reference seed, whose first output is 3499211612
    // 3499211612 / 2^32 is about 0.8147, which scaled to 1000 and cut off gives 814.
    EXPECT_EQ(Random::Range(0, 1000), 814);
}

TEST(Random, IntegerRangesAreHalfOpen) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Random::Range(-1, 2));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives back its bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

} // namespace
} // namespace Engine
