/*
 * Checks how a line gets its look and its mesh: colours from Gradient keys, values from Curve
 * keys, and the triangles that RibbonBuilder adds to a Mesh for a LineRenderer's points. The tests
 * share no state; each builds its own values and compares them with figures worked out by hand.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/ribbon_builder.h"
#include "support/allocation_count.h"
#include "support/math_matchers.h"

namespace Engine {
namespace {

using Testing::IsNear;
using enum Gradient::Mode;

// A key's time still belongs to its own colour: 0.4 gives red, 0.41 already the next key's blue.
// When blending, 0.5 lies a quarter of the way from 0.4 to 0.8, hence 0.75 red and 0.25 blue.
// Times outside the keys take the nearest key's colour.
TEST(Gradient, StepsAndBlends) {
    const Gradient stepped(Stepped, {{Colors::Red, 0.4f}, {Colors::Blue, 0.8f}});
    EXPECT_EQ(stepped.Evaluate(0.4f), Colors::Red);
    EXPECT_EQ(stepped.Evaluate(0.41f), Colors::Blue);
    EXPECT_EQ(stepped.Evaluate(1), Colors::Blue);

    const Gradient blended(Blended, {{Colors::Red, 0.4f}, {Colors::Blue, 0.8f}});
    EXPECT_EQ(blended.Evaluate(0), Colors::Red);
    EXPECT_THAT(blended.Evaluate(0.5f), IsNear(Color{0.75f, 0, 0.25f, 1}));

    EXPECT_THROW(Gradient(Stepped, {}), ArgumentError);
}

TEST(Gradient, AStepBeyondEitherEndColorsTheWholeLine) {
    // A step key colours what lies up to its time, so one at -0.1 covers nothing from 0 to 1, and
    // one at 1.1 covers it all.
    EXPECT_EQ(Gradient(Stepped, {{Colors::Red, -0.1f}, {Colors::White, 1}}).Evaluate(0),
              Colors::White);
    EXPECT_EQ(Gradient(Stepped, {{Colors::Red, 1.1f}, {Colors::White, 1}}).Evaluate(1),
              Colors::Red);
}

TEST(Curve, FollowsTangentsAndWeights) {
    // A key lists time, value, arriving tangent, leaving tangent and two weights. The last key's
    // weight of 1 pulls its handle back over the whole span to x = 3. Halfway along that piece x
    // is (3 + 12 + 9 + 6) / 8 = 3.75 and y is (5 + 12 + 3 + 1) / 8 = 2.625.
    const Curve curve{{1, 2, 0, 3}, {3, 5, 1, -1}, {6, 1, 0, 0, 1, 1}};
    EXPECT_EQ(curve.Evaluate(0), 2);
    EXPECT_NEAR(curve.Evaluate(2), 4, 1e-4f); // the mean, and 2 * (3 - 1) / 8 from the tangents
    EXPECT_NEAR(curve.Evaluate(3), 5, 1e-4f);
    // The middle of the Bézier piece (3, 5) (4, 4) (3, 1) (6, 1).
    EXPECT_NEAR(curve.Evaluate(3.75f), 2.625f, 1e-4f);
    EXPECT_EQ(curve.Evaluate(9), 1);
}

TEST(RibbonBuilder, CopesWithPathsThatGoNowhereOrTooFar) {
    const std::pair<std::vector<Vec3>, bool> pathsAndWhetherDrawn[]{
        {{}, false},
        {{{1, 0, 1}}, false},
        {{{1, 0, 1}, {1, 0, 1}}, false},
        {{{0, 0, 0}, {NAN, 0, 1}}, false},
        {{{0, 0, 0}, {0, 0, 0.01f}}, true},
        {{{0, 0, 0}, {0, 3, 0}}, true},
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {0, 0, 0}}, true},
        {{{0, 0, 0}, {1e9f, 0, 0}}, true}};
    for (const auto& [points, isDrawn] : pathsAndWhetherDrawn) {
        LineRenderer line;
        line.points = points;
        Mesh mesh;
        RibbonBuilder().Add(line, mesh);
        EXPECT_EQ(!mesh.indices.empty(), isDrawn);
        // The path of 1e9 units sets this bound: the number of vertices must not grow with length
        // without limit.
        EXPECT_LT(mesh.positions.size(), 20000u);
        for (const Vec3& position : mesh.positions) {
            // One NaN or infinite coordinate makes the whole sum non-finite, so a single check
            // covers all three.
            ASSERT_TRUE(std::isfinite(position.x + position.y + position.z));
        }
    }
}

TEST(LineRenderer, RestylingAllocatesNothing) {
    LineRenderer line;
    const int before = Testing::AllocationCount();
    line.gradient = Gradient(Stepped, {{Colors::Red, 0.5f}, {Colors::White, 1}});
    line.widthCurve = {{0, 2}, {0.5f, 5}, {1, 1}};
    EXPECT_EQ(Testing::AllocationCount(), before);
}

} // namespace
} // namespace Engine
