/*
 * Checks the plane geometry helpers, from scalars and angles through polygons, triangles and
 * intersections to the sampling and smoothing of paths. Much of it concerns degenerate input:
 * empty or repeated points, parallel lines, and steps too small to make progress in float
 * arithmetic. Such input must give a defined result or an error, and never an endless loop. Square
 * is the path shared by many tests.
 */
#include "lib/math/vem_math.h"

#include "engine/core/errors.h"
#include "support/allocation_count.h"
#include "support/math_matchers.h"

#include <cfloat>
#include <cmath>

namespace VemorLib::VemMath {
namespace {

using Points = std::vector<Vec2>;
using Testing::IsNear;

// Also compares the number of points, which a loop over the expected ones would not.
auto AreNear(const Points& expected) {
    std::vector<testing::Matcher<Vec2>> matchers;
    for (const Vec2& point : expected) {
        matchers.push_back(IsNear(point));
    }
    return testing::ElementsAreArray(matchers);
}

// Clockwise, with sides of 4: 12 long as an open path and 16 when closed.
const Points Square{{0, 0}, {0, 4}, {4, 4}, {4, 0}};

TEST(VemMath, IndicesAndScalars) {
    EXPECT_EQ(RepeatIndex(-1, 5), 4);
    EXPECT_EQ(RepeatIndex(7, 5), 2);
    EXPECT_THROW(RepeatIndex(1, 0), ArgumentError);
    // From 4 over the end to 0 and then to 1 makes two steps.
    EXPECT_EQ(IdxClockwiseDistance(4, 1, 5), 2);
    EXPECT_EQ(SmoothStep(2.5f, 0, 10), 0.25f);
    EXPECT_EQ(SmoothStep(-1, 0, 10), 0.0f);
    // Zero counts as a sign of its own.
    EXPECT_TRUE(AreSignsSame(0, 0));
    EXPECT_FALSE(AreSignsSame(0, 1));
}

TEST(VemMath, NormalsAndAngles) {
    EXPECT_EQ(Project(Vec2(3, 4), Vec2(0, 2)), Vec2(0, 4));
    // The normal points away from the third point. If that lies on the line, neither side is
    // preferred and the result is (0, 1).
    EXPECT_EQ(GetNormal({0, 0}, {2, 0}, {1, 1}), Vec2(0, -1));
    EXPECT_EQ(GetNormal({0, 0}, {2, 0}, {5, 0}), Vec2(0, 1));
    EXPECT_EQ(FixNormal({1, 1}, {0, -1}), Vec2(-1, -1));
    // The angle is taken at the first point, between the directions (1, 0) and (-1, -1).
    EXPECT_FLOAT_EQ(AngleBetweenLineAndPoint({1, 1}, {2, 1}, {0, 0}), 135);
    EXPECT_FLOAT_EQ(ClockwiseAngle({1, 0}, {0, 1}), 270);
    EXPECT_FLOAT_EQ(ClockwiseAngle({0, 1}, {1, 0}), 90);
    EXPECT_FLOAT_EQ(ClockwiseAngle({0, 1}, {0, 2}), 0);
    EXPECT_FLOAT_EQ(ClockwiseAngle(Axis::Right, Axis::Up, Axis::Forward), 270);
    // Turning the axis round reverses the sense of rotation: 360 - 270 = 90.
    EXPECT_FLOAT_EQ(ClockwiseAngle(Axis::Right, Axis::Up, -Axis::Forward), 90);
}

TEST(VemMath, Polygons) {
    const Points notched{{0, 0}, {0, 4}, {2, 1}, {4, 4}, {4, 0}};
    EXPECT_TRUE(IsInsidePolygon(notched, {0.5f, 2}));
    // Lies in the notch, whose tip is at (2, 1), though well within the bounds of the polygon.
    EXPECT_FALSE(IsInsidePolygon(notched, {2, 2}));
    EXPECT_FALSE(IsInsidePolygon({}, {0, 0}));
    EXPECT_TRUE(IsPathClockwise(Square));
    EXPECT_FALSE(IsPathClockwise(Points(Square.rbegin(), Square.rend())));
}

TEST(VemMath, Triangles) {
    const Vec2 a(0, 0), b(4, 0), c(0, 4);
    // (2, 2) lies on the edge from b to c, and an edge counts as inside.
    for (const auto& [point, inside] :
         {std::pair(Vec2(1, 1), true), {{2, 2}, true}, {{3, 3}, false}, {{5, 0}, false}}) {
        EXPECT_EQ(DoesTriangleContains(a, b, c, point), inside);
        EXPECT_EQ(DoesTriangleContains(a, c, b, point), inside);
        EXPECT_EQ(InsideTriangle(a, b, c, point), inside);
        // This one accepts only the counterclockwise order a, b, c, whereas DoesTriangleContains
        // takes either.
        EXPECT_FALSE(InsideTriangle(a, c, b, point));
    }
    EXPECT_TRUE(AreColinear({1, 2}, {2, 4}, {4, 8}));
    EXPECT_FALSE(AreColinear(a, b, c));
    // On one line, but the sum of the products rounds away from 0; taken from the first point, the
    // cross product of the two edges would not.
    EXPECT_FALSE(AreColinear({8283, 10812}, {7653, 11190}, {16473, 5898}));

    // The weights come in the order b, c, a: 0.5 * 4 = 2 gives x and 0.125 * 4 = 0.5 gives y.
    EXPECT_EQ(Barycentric({2, 0.5f, 0}, {}, {b, 0}, {c, 0}), Vec3(0.5f, 0.125f, 0.375f));
    // Triangles without area have no weights, and -1 in each place marks that.
    EXPECT_EQ(Barycentric({}, {}, {1, 1, 0}, {2, 2, 0}), Vec3(-1.0f));
    EXPECT_EQ(Barycentric({}, {1, 0, 0}, {}, {2, 0, 0}), Vec3(-1.0f));
}

TEST(VemMath, IntersectsLinesWithASegment) {
    const Vec2 p1(0, 0), p2(4, 0);
    const struct {
        const char* name;
        Vec2 p3, p4;
        bool lines, segments, crossing;
        Points found; // the intersection, and the closest point on each segment
    } cases[] = {
        {"crossing", {1, -1}, {1, 3}, true, true, true, {{1, 0}, {1, 0}, {1, 0}}},
        {"touching", {1, 0}, {1, 3}, true, true, false, {{1, 0}, {1, 0}, {1, 0}}},
        {"apart", {6, 1}, {6, 3}, true, false, false, {{6, 0}, {4, 0}, {6, 1}}},
        {"parallel", {0, 1}, {4, 1}, false, false, false},
        {"coincident", {1, 0}, {3, 0}, false, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Start at the opposite of what is expected, so that a call which fails to set them is
        // noticed.
        bool lines = !row.lines, segments = !row.segments;
        Points found(3);
        FindLineIntersection(p1, p2, row.p3, row.p4, lines, segments, found[0], found[1], found[2]);
        EXPECT_EQ(lines, row.lines);
        EXPECT_EQ(segments, row.segments);
        if (row.lines) {
            EXPECT_EQ(found, row.found);
        } else {
            // Without an intersection the points are NaN, so a caller must test the flag before
            // using them.
            EXPECT_TRUE(std::isnan(found[0].x) && std::isnan(found[1].y) && std::isnan(found[2].x));
        }
        EXPECT_EQ(FindLineIntersection(p1, p2, row.p3, row.p4, found[0]), row.lines);
        EXPECT_EQ(FindLineSegmentIntersection(p1, p2, row.p3, row.p4, found[0]), row.segments);
        // Touching at an end is not a crossing here, although it is an intersection of the
        // segments above.
        EXPECT_EQ(AreLinesIntersecting(p1, p2, row.p3, row.p4, true), row.crossing);
    }
}

TEST(VemMath, AreLinesIntersectingCountsItsLimitsOnlyWhenAsked) {
    const Vec2 p1(0, 0), p2(1, 0);
    // The exclusive form leaves out a small margin at each end. The inclusive form takes the
    // margin in, but still not an exact 0 or 1.
    const struct {
        float x; // where a vertical segment, of which this is the middle, crosses p1-p2
        bool inclusive, exclusive;
    } cases[] = {
        {0.5f, true, true}, {0.00001f, true, false}, {0.99999f, true, false},
        {0, false, false},  {1, false, false},
    };
    for (const auto& [x, inclusive, exclusive] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(AreLinesIntersecting(p1, p2, {x, -1}, {x, 1}, true), inclusive);
        EXPECT_EQ(AreLinesIntersecting(p1, p2, {x, -1}, {x, 1}, false), exclusive);
    }
}

TEST(VemMath, ShapesAndCurves) {
    EXPECT_EQ(ShapeRect({0, 0}, {2, 4}), (Points{{-1, 2}, {1, 2}, {1, -2}, {-1, -2}}));
    // Starts at the top and goes counterclockwise, unlike the rectangle above.
    EXPECT_THAT(ShapeCircle(Vec2(0, 0), 1, 4), AreNear({{0, 1}, {-1, 0}, {0, -1}, {1, 0}}));
    EXPECT_THAT(ShapeCircle(Vec3(1, 2, 3), 2, 1), testing::ElementsAre(Vec3(1, 4, 3)));
    EXPECT_THROW(ShapeCircle(Vec2{}, 1, -1), ArgumentError);
    EXPECT_EQ(GetLineLength(Square, false), 12);
    EXPECT_EQ(GetLineLength(Square, true), 16);
    EXPECT_EQ(GetLineLength({}, false), 0);
    // Closing the line needs a first and a last point, which an empty one lacks.
    EXPECT_THROW(GetLineLength({}, true), IndexError);
    // The slopes are (0.5, 1.5) and (1.5, -0.5).
    EXPECT_THAT(HermiteInterpolate(Square[0], Square[1], Square[2], Square[3], 0.5f, 0.5f, 0.5f),
                IsNear(Vec2(2 - 1 / 8.f, 4 + 2 / 8.f)));
}

TEST(VemMath, NextPointGoesRoundTheLoopAndNeverHangs) {
    int corner = 3;
    float distance = 1;
    // Two full rounds of 16 change nothing; the remaining 8 are two sides, from corner 3 over 0 to
    // 1, and the distance of 1 is kept.
    NextPoint(Square, corner, distance, 16 * 2 + 8);
    EXPECT_EQ(corner, 1);
    EXPECT_EQ(distance, 1);

    // Three equal points make a loop of no length, which could never use up the distance.
    EXPECT_THROW(NextPoint(Points(3), corner, distance, 1), ArgumentError);
    // Taking 16 from 1e20 leaves the float unchanged, so counting down would not end.
    EXPECT_THROW(NextPoint(Square, corner, distance, 1e20f), ArgumentError);
}

TEST(VemMath, SamplePathAlwaysEndsAtTheLastPoint) {
    const auto sample = [](const Points& path, float spacing) {
        // Room for a few hundred points, more than any case here needs: a walk that stalls adds
        // points without end, and so fails at once rather than hangs or takes all the memory.
        const Testing::AllocationLimit limit(4096); // bytes
        Points result;
        SamplePath(path, result, spacing);
        return result;
    };
    EXPECT_EQ(sample({{0, 0}, {10, 0}}, 3), (Points{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {10, 0}}));
    // 6 along is 4 up and 2 across. 12 is exactly the end, which must not appear twice.
    EXPECT_EQ(sample(Square, 6), (Points{{0, 0}, {2, 4}, {4, 0}}));
    EXPECT_EQ(sample(Square, 17), (Points{{0, 0}, {4, 0}}));
    // The path doubles back: 6 along it is 4 out and 2 back, at x = 2.
    EXPECT_EQ(sample({{0, 0}, {4, 0}, {0, 0}}, 3), (Points{{0, 0}, {3, 0}, {2, 0}, {0, 0}}));
    EXPECT_EQ(sample({{1, 1}}, 3), (Points{{1, 1}}));
    for (const float spacing : {0.0f, -1.0f, 1e-20f, NAN, INFINITY}) {
        EXPECT_THROW(sample(Square, spacing), ArgumentError);
    }
    // Steps of 1 stall at 2^24, where a sum rounds back to it: at an end there, or short of an end
    // 2 beyond, though adding 1 to that end would round up.
    for (const float end : {1e8f, 16'777'216.0f, 16'777'218.0f}) {
        EXPECT_THROW(sample({{0, 0}, {end, 0}}, 1), ArgumentError) << end;
    }
}

TEST(VemMath, SamplePathTakesAFineSpacingAlongALongPath) {
    // 100,000 segments of about 100, so that the whole length times the float epsilon exceeds the
    // spacing.
    constexpr int Segments = 100'000;
    constexpr float Width = 100;
    Points zigzag;
    for (int i = 0; i <= Segments; ++i) {
        zigzag.emplace_back(i % 2 * Width, static_cast<float>(i));
    }
    const double length = Segments * std::hypot(double{Width}, 1.0);

    Points result;
    SamplePath(zigzag, result, 1);
    // The start, one point for each whole unit and the end; the tolerance allows for rounding on
    // the way.
    EXPECT_NEAR(static_cast<double>(result.size()), std::floor(length) + 2, 2);
    EXPECT_EQ(result.front(), zigzag.front());
    EXPECT_EQ(result.back(), zigzag.back());
}

TEST(VemMath, SmoothLineRoundsCorners) {
    const float d = 1 - std::sqrt(0.5f); // from the edges to the middle of a unit arc
    const Points bend{{0, 0}, {0, 4}, {4, 4}};
    // 90 / 40 allows two whole steps, hence three points on the arc. With a step of 50 only one
    // fits, and the corner stays sharp.
    EXPECT_THAT(SmoothLine(bend, 1, 40, false),
                AreNear({{0, 0}, {0, 3}, {d, 4 - d}, {1, 4}, {4, 4}}));
    EXPECT_EQ(SmoothLine(bend, 1, 50, false), bend);
    EXPECT_THAT(SmoothLine(Square, 1, 40, true), testing::SizeIs(12));

    // The first corner has room for a radius of 1 only, and the second keeps that.
    EXPECT_THAT(
        SmoothLine(Points{{0, 2}, {0, 4}, {8, 4}, {8, -4}}, 3, 40, false),
        AreNear({{0, 2}, {0, 3}, {d, 4 - d}, {1, 4}, {7, 4}, {8 - d, 4 - d}, {8, 3}, {8, -4}}));
}

TEST(VemMath, SmoothLineKeepsDegenerateCornersSharp) {
    const Points ends{{0, 0}, {3, 1}};
    EXPECT_EQ(SmoothLine(ends, 1, 10, false), ends);
    const Points straight{{0, 0}, {1, 1}, {3, 3}};
    // Each corner turns straight back, which leaves no room for an arc.
    const Points turnBack{{0, 0}, {2, 0}, {0, 0}, {2, 0}};
    EXPECT_EQ(SmoothLine(straight, 1, 10, false), straight);
    EXPECT_EQ(SmoothLine(turnBack, 1, 10, false), turnBack);
    // The repeated point is dropped, so three points remain.
    EXPECT_EQ(SmoothLine(Points{{0, 0}, {1, 1}, {1, 1}, {3, 3}}, 1, 10, false), straight);
    EXPECT_THROW(SmoothLine(Square, 1, 0, false), ArgumentError);
    // An open line copies its end points and so needs some, whereas a closed one has nothing to
    // do.
    EXPECT_THROW(SmoothLine({}, 1, 10, false), IndexError);
    EXPECT_THAT(SmoothLine({}, 1, 10, true), testing::IsEmpty());
}

TEST(VemMath, SmoothLineRefusesOnlyAStepItCannotCount) {
    const Points bend{{0, 0}, {0, 4}, {4, 4}};
    // A right angle in 900,000 steps, between the two ends.
    EXPECT_THAT(SmoothLine(bend, 1, 0.0001f, false), testing::SizeIs(1 + 900'001 + 1));
    // These give fewer than two steps to a corner, so it is left as it is.
    for (const float step : {-1.0f, -1e-30f, INFINITY}) {
        EXPECT_EQ(SmoothLine(bend, 1, step, false), bend) << step;
    }
    // Zero and NaN give no count at all, and 90 / 1e-8 = 9e9 steps exceed a 32-bit int.
    for (const float step : {0.0f, -0.0f, NAN, 1e-8f, 1e-30f, FLT_TRUE_MIN}) {
        EXPECT_THROW(SmoothLine(bend, 1, step, false), ArgumentError) << step;
    }
}

} // namespace
} // namespace VemorLib::VemMath
