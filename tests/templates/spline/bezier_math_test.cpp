/*
 * Checks the curve functions against shapes with known answers: a near quarter circle for length,
 * position and splitting, and a curve of uneven speed for the search that turns a distance into t.
 */
#include "support/math_matchers.h"
#include "templates/spline/bezier_math.h"

#include <array>

namespace VemorGame::Templates::Spline::BezierMath {
namespace {

using Testing::IsNear;

/// Along x with x = t * t * t, so it starts from a standstill.
constexpr std::array<Vec3, 4> Cube{Vec3{}, Vec3{}, Vec3{}, Axis::Right};

TEST(BezierMathTest, MeasuresAndSplitsAQuarterCircle) {
    // The usual handle length for a cubic that nearly follows a unit quarter circle. A distance of
    // Pi / 6 is then 30 degrees, at (0.866, 0.5).
    constexpr float Handle = 0.5523f;
    const std::array<Vec3, 4> arc{{{1, 0, 0}, {1, Handle, 0}, {Handle, 1, 0}, {0, 1, 0}}};
    EXPECT_NEAR(GetLengthSimpsons(arc, 0, 0, 1), Pi / 2, 1e-3f);
    EXPECT_THAT(GetPositionAtDistance(arc, 0, Pi / 6, Pi / 2, 32, 1e-5f),
                IsNear(Vec3(0.866f, 0.5f, 0), 1e-3f));

    std::array<Vec3, 4> left{};
    std::array<Vec3, 4> right{};
    Split(arc, left, right);
    for (const float t : {0.0f, 0.3f, 1.0f}) {
        EXPECT_THAT(GetPoint(left, 0, t), IsNear(GetPoint(arc, 0, t / 2)));
        EXPECT_THAT(GetPoint(right, 0, t), IsNear(GetPoint(arc, 0, 0.5f + t / 2)));
    }
}

// The first guess is distance / length. From 0.5, one step adds (0.5 - 0.125) / 0.75 = 0.5 and
// gives 1.
TEST(BezierMathTest, TheNewtonSearchStopsWhereItShould) {
    const struct {
        float distance;
        int iterations;
        float error, t;
    } cases[] = {
        {0.125f, 32, 1e-5f, 0.5f},
        {0.5f, 0, 1e-3f, 0.5f}, // the first guess
        {0.5f, 1, 1e-3f, 1.0f},
        {0.5f, 32, 0.6f, 0.5f},  // a step below the tolerance is not taken
        {0.0f, 32, 1e-3f, 0.0f}, // no derivative
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(GetTValueAtDistance(Cube, 0, c.distance, 1, c.iterations, c.error), c.t, 1e-4f);
    }
    // Four equal points have no length, so distance / length would be 0 / 0; the point itself must
    // come back.
    const std::array dot{Axis::Up, Axis::Up, Axis::Up, Axis::Up};
    EXPECT_THAT(GetPositionAtDistance(dot, 0, 0, 0, 32, 1e-3f), IsNear(Axis::Up));
}

} // namespace
} // namespace VemorGame::Templates::Spline::BezierMath
