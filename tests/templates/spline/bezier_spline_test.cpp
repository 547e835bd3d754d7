/*
 * Checks a spline of joined cubic curves: its points, joint modes, lengths and walkers. Every
 * third control point is a joint, and the two points between joints are handles. Lengths are
 * measured in the spline's own space, while points asked for along it come back in the world.
 * After edits, ExpectRightLengths measures the curves again, since the stored lengths must follow
 * each change.
 */
#include "engine/render/debug_draw.h"
#include "templates/spline/bezier_math.h"
#include "templates/spline/bezier_spline.h"
#include "templates/templates_test.h"

namespace VemorGame::Templates::Spline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;
using Mode = BezierSpline::BezierControlPointMode;
using enum BezierSpline::BezierControlPointMode;

/// Along x, with joints at 0, 3, 9 and 12. The middle curve's speed is uneven.
const std::string ThreeCurves = R"(, "points": [[0,0,0], [1,0,0], [2,0,0], [3,0,0], [4,0,0],
    [8,0,0], [9,0,0], [10,0,0], [11,0,0], [12,0,0]], "modes": ["Free", "Aligned", "Mirrored"])";

class BezierSplineTest : public Testing::TemplatesTest {
protected:
    BezierSpline& LoadSpline(const std::string& fields = "", const std::string& pose = "") {
        LoadObjects("{" + pose + R"("components": [{"type": "BezierSpline")" + fields + "}]}");
        return *scene.FindFirst<BezierSpline>();
    }

    /// Each joint's x and mode.
    using Joints = std::vector<std::pair<float, Mode>>;

    static Joints JointsOf(const BezierSpline& spline) {
        Joints joints;
        for (int i = 0; i < spline.ControlPointCount(); i += 3) {
            joints.emplace_back(spline.GetControlPointLocal(i).x, spline.GetControlPointMode(i));
        }
        return joints;
    }

    static void ExpectRightLengths(const BezierSpline& spline) {
        std::vector<float> lengths;
        float total = 0.0f;
        for (int i = 0; i < spline.CurveCount(); ++i) {
            total +=
                lengths.emplace_back(BezierMath::GetLengthSimpsons(spline.points, 3 * i, 0, 1));
        }
        // Exact equality can be asked for only while the spline measures with the same function
        // and adds in the same order. A curve left unmeasured after an edit shows here.
        EXPECT_EQ(spline.lengths, lengths);
        EXPECT_EQ(spline.totalLength, total);
    }
};

// The default spline runs from x = 1 to 4. Turned by -90 degrees and scaled by 2, local x becomes
// world z at twice the size: the middle, 2.5, lands at 5, and the speed of 3 becomes 6. Distances
// passed in stay local, so 1.5 of 3 is the middle too.
TEST_F(BezierSplineTest, TheDefaultSplineIsMeasuredLocallyAndAnswersInTheWorld) {
    const BezierSpline& spline =
        LoadSpline("", R"("position": [0, 5, 0], "rotation": [0, -90, 0], "scale": 2,)");
    EXPECT_NEAR(spline.totalLength, 3.0f, 1e-5f);
    EXPECT_THAT(spline.GetPointWorld(0.5f), IsNear(Vec3(0, 5, 5)));
    EXPECT_THAT(spline.GetPointAtDistance(1.5f), IsNear(Vec3(0, 5, 5)));
    EXPECT_THAT(spline.GetVelocity(0.5f), IsNear(Vec3(0, 0, 6)));
    EXPECT_THAT(spline.GetDirection(1.0f), IsNear(Axis::Forward));
    for (const auto& [beyond, z] : {std::pair{-9.0f, 2.0f}, {9.0f, 8.0f}}) {
        EXPECT_THAT(spline.GetPointWorld(beyond), IsNear(Vec3(0, 5, z)));
        EXPECT_THAT(spline.GetPointAtDistance(beyond), IsNear(Vec3(0, 5, z)));
    }
}

TEST_F(BezierSplineTest, WalkersMoveByArcLengthAndStopAtTheEnds) {
    const BezierSpline& spline = LoadSpline(ThreeCurves);
    SplineWalker walker = spline.GetStartWalker();
    // The curves are 3, 6 and 3 long, so 4 units end 1 unit into the second.
    spline.Walk(walker, 4.0f);
    EXPECT_EQ(walker.currentCurveIdx, 1);
    EXPECT_THAT(walker.currentPos, IsNear(Vec3(4, 0, 0), 0.01f));
    EXPECT_NEAR(spline.GetWalker(walker.t).currentDistance, 1.0f, 0.01f);

    const SplineWalker earlier = walker;
    spline.Walk(walker, 6.5f);
    EXPECT_NEAR(spline.GetSignedDistance(earlier, walker), 6.5f, 1e-4f);
    EXPECT_NEAR(spline.GetSignedDistance(walker, earlier), -6.5f, 1e-4f);
    EXPECT_NEAR(spline.Distance(walker, earlier), 6.5f, 1e-4f);

    // Only 1.5 units remain after 10.5, so this walk stops at the end.
    spline.Walk(walker, 2.0f);
    EXPECT_EQ(walker, (SplineWalker{2, spline.lengths[2], {12, 0, 0}, 1.0f}));
    EXPECT_EQ(spline.GetWalker(1.0f), walker);
    spline.WalkBack(walker, 10.0f);
    EXPECT_THAT(walker.currentPos, IsNear(Vec3(2, 0, 0), 0.01f));
    spline.WalkBack(walker, 2.5f);
    EXPECT_EQ(walker, spline.GetStartWalker());

    EXPECT_THAT(spline.GetPointAtDistance(std::nextafter(spline.totalLength, 0.0f)),
                IsNear(Vec3(12, 0, 0)));
    // The joint at 3 ends the first curve and starts the second, so the two walkers must count as
    // 0 apart whichever curve each names.
    const SplineWalker endOfFirst{0, spline.lengths[0], {3, 0, 0}, 1.0f / 3};
    EXPECT_NEAR(spline.Distance(spline.GetWalker(1.0f / 3), endOfFirst), 0.0f, 1e-4f);
}

TEST_F(BezierSplineTest, TheClosestPointIsFoundBetweenTheSamples) {
    EXPECT_THAT(LoadSpline(ThreeCurves).GetClosestPoint({7.32f, 3, 1}).currentPos,
                IsNear(Vec3(7.32f, 0, 0), 0.01f));

    const BezierSpline& unit =
        LoadSpline(R"(, "points": [[0,0,0], [0.25,0,0], [0.75,0,0], [1,0,0]])");
    // Twenty samples over a length of 1 lie 0.05 apart from 0 on, so the last is at 0.95, which is
    // what a point beyond the end gets.
    ASSERT_EQ(unit.samplePoints.size(), 20u);
    EXPECT_THAT(unit.GetClosestPoint({5, 0, 0}).currentPos, IsNear(Vec3(0.95f, 0, 0), 0.002f));

    const BezierSpline& dot = LoadSpline(R"(, "points": [[0,0,0], [0,0,0], [0,0,0], [0,0,0]])");
    // A spline without length has no samples to search.
    EXPECT_THROW(dot.GetClosestPoint({}), IndexError);
}

TEST_F(BezierSplineTest, HandlesFollowTheirJointAndItsMode) {
    BezierSpline& spline = LoadSpline(ThreeCurves);
    // Aligned turns the opposite handle away but keeps its length: point 2 was 1 unit from its
    // joint and stays so. Mirrored copies the length as well. Moving a joint takes both handles
    // along.
    spline.SetControlPointLocal(4, {3, 4, 0});
    EXPECT_THAT(spline.points[2], IsNear(Vec3(3, -1, 0)));
    spline.SetControlPointLocal(5, {9, 0, 2});
    EXPECT_THAT(spline.points[7], IsNear(Vec3(9, 0, -2)));
    spline.SetControlPointLocal(6, {9, 1, 0});
    EXPECT_THAT(spline.points[5], IsNear(Vec3(9, 1, 2)));
    EXPECT_THAT(spline.points[7], IsNear(Vec3(9, 1, -2)));

    // Point 4 is a handle of the joint at index 3. The named handle stays and the other gives way,
    // so point 2 goes from 1 to 4 units below the joint.
    spline.SetControlPointMode(4, Mirrored);
    EXPECT_THAT(spline.points[2], IsNear(Vec3(3, -4, 0)));
    ExpectRightLengths(spline);

    // Snap sets y to 0, for the points already there as well as for those set later.
    spline.SetSnap(true);
    ExpectRightLengths(spline);
    spline.SetControlPointLocal(1, {1, 7, 1});
    EXPECT_EQ(spline.points[1], Vec3(1, 0, 1));
    EXPECT_EQ(spline.points[6], Vec3(9, 0, 0));
}

TEST_F(BezierSplineTest, ALoopsEndsActAsOneJoint) {
    BezierSpline& spline = LoadSpline(ThreeCurves + R"(, "loop": true)");
    // The first and the last point are one joint, so points 1 and 8 are its two handles and move
    // with it.
    spline.SetControlPointLocal(0, {0, 2, 0});
    EXPECT_EQ(spline.points[9], Vec3(0, 2, 0));
    EXPECT_EQ(spline.points[1], Vec3(1, 2, 0));
    EXPECT_EQ(spline.points[8], Vec3(11, 2, 0));

    spline.SetControlPointMode(1, Mirrored);
    EXPECT_EQ(spline.points[8], Vec3(-1, 2, 0));
    EXPECT_EQ(spline.GetControlPointMode(9), Mirrored);

    spline.AddCurve(2);
    EXPECT_EQ(spline.points.back(), spline.points.front());
    for (const int curve : {3, 0}) {
        // Each removal takes one of the loop's ends away, the last and then the first, and the
        // spline must close again at the same place.
        spline.RemoveCurve(curve);
        EXPECT_EQ(spline.points.back(), Vec3(0, 2, 0)) << curve;
        EXPECT_EQ(JointsOf(spline).back(), JointsOf(spline).front());
    }
}

TEST_F(BezierSplineTest, ModesStayWithTheirJointsThroughEveryEdit) {
    // An index out of range is brought into it when adding and ignored when removing. A new curve
    // follows the given one: after curve 0 it halves the next, with a joint at (3 + 3 * 4 + 3 * 8
    // + 9) / 8 = 6, and after the last it runs on to 15. The file gives three modes for four
    // joints, and the last joint reads as Free.
    const struct {
        void (*edit)(BezierSpline&);
        Joints joints;
    } cases[] = {
        {[](BezierSpline& s) { s.AddCurve(-5); },
         {{0, Free}, {3, Aligned}, {6, Aligned}, {9, Mirrored}, {12, Free}}},
        {[](BezierSpline& s) { s.AddCurve(9); },
         {{0, Free}, {3, Aligned}, {9, Mirrored}, {12, Free}, {15, Free}}},
        {[](BezierSpline& s) { s.RemoveCurve(0); }, {{3, Aligned}, {9, Mirrored}, {12, Free}}},
        {[](BezierSpline& s) { s.RemoveCurve(1); }, {{0, Free}, {9, Mirrored}, {12, Free}}},
        {[](BezierSpline& s) { s.RemoveCurve(2); }, {{0, Free}, {3, Aligned}, {9, Mirrored}}},
        {[](BezierSpline& s) { s.RemoveCurve(3); },
         {{0, Free}, {3, Aligned}, {9, Mirrored}, {12, Free}}},
        {[](BezierSpline& s) { s.AddCurve(2), s.Reverse(); },
         {{15, Free}, {12, Free}, {9, Mirrored}, {3, Aligned}, {0, Free}}},
        {[](BezierSpline& s) { s.SetLoop(true); },
         {{0, Free}, {3, Aligned}, {9, Mirrored}, {0, Free}}},
        {[](BezierSpline& s) { s.SetLoop(true), s.SetLoop(false); },
         {{0, Free}, {3, Aligned}, {9, Mirrored}, {0, Free}}},
    };
    for (const auto& c : cases) {
        BezierSpline& spline = LoadSpline(ThreeCurves);
        c.edit(spline);
        EXPECT_EQ(JointsOf(spline), c.joints);
        ExpectRightLengths(spline);
    }

    // The only curve left cannot be removed.
    BezierSpline& single = LoadSpline();
    single.RemoveCurve(0);
    EXPECT_EQ(single.CurveCount(), 1);
}

TEST_F(BezierSplineTest, AFileWithAnIncompleteCurveIsRejected) {
    EXPECT_FALSE(
        LoadObjects(R"({"components": [{"type": "BezierSpline", "points": [[0, 0, 0]]}]})"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("4 points")));
}

TEST_F(BezierSplineTest, TheTestWalkDrawsItsStepsAndLogsThoseThatJump) {
    DebugDraw::Current().SetVisible(true);
    LoadObjects(R"({"components": [{"type": "BezierSpline"},
        {"type": "SplineWalkerTest", "bezierSpline": ".", "nSteps": 3, "currentStep": 1}]})");
    RunFrames();
    const auto spheres = DebugDraw::Current().Spheres();
    ASSERT_EQ(spheres.size(), 3u);
    // Three steps over a length of 3 are 1 unit each, counted from x = 1, and the current step is
    // the green one.
    EXPECT_THAT(spheres[1].center, IsNear(Vec3(2, 0, 0)));
    EXPECT_EQ(spheres[1].color, Colors::Green);
    EXPECT_EQ(spheres[2].color, Colors::Red);

    // The steps are still 1 local unit but now 1.2 in the world, so all three are logged. The
    // exact list also shows that the frame before logged none.
    scene.FindFirst<BezierSpline>()->GetTransform().SetLocalScale(Vec3(1.2f));
    RunFrames();
    EXPECT_THAT(log.infos, ElementsAre("Error0", "Error1", "Error2"));
}

} // namespace
} // namespace VemorGame::Templates::Spline
