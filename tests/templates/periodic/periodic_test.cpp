/*
 * Checks objects that swing between two places or two rotations, by running frames and reading the
 * local pose. LoadMover puts the moving object under a moved and scaled parent and returns its
 * transform, to be used until the next load. The first frame places the object at its start, so
 * after ten frames only nine sixtieths of a second have passed.
 */
#include "bridge/binding/game_object_entity.h"
#include "easing/easing.h"
#include "engine/render/debug_draw.h"
#include "templates/templates_test.h"

namespace VemorGame::Templates::PeriodicMovement {
namespace {

using Testing::IsNear;

class PeriodicTest : public Testing::TemplatesTest {
protected:
    /// Under a parent that is moved and scaled, which must not show in the local pose.
    Transform& LoadMover(const std::string& components, const std::string& pose = "") {
        LoadObjects(R"({"components": [{"type": "PeriodicMovementTestController"}]},
            {"position": [0, 9, 0], "scale": 3, "children": [{)" +
                    pose + R"("components": [{"type": "GameObjectEntity"}, )" + components +
                    "]}]}");
        return scene.FindFirst<GameObjectEntity>()->GetTransform();
    }
};

// The path lies in the object's own pose: at x = 5, turned by 90 degrees and scaled by 2, its ends
// are 5 + 2 and 5 - 2. A full period takes one second, there and back, so each quarter of a second
// covers half of one way.
TEST_F(PeriodicTest, AnObjectTravelsBetweenItsEndsAndBack) {
    const struct {
        std::string fields, pose;
        Vec3 start, end;
    } cases[] = {
        {"", "", {0, 0, 1}, {0, 0, -1}},
        {R"(, "angle": 90, "distance2": 3)", "", {1, 0, 0}, {-3, 0, 0}},
        {R"(, "angle2": 90)", "", {0, -1, 0}, {0, 1, 0}},
        {"", R"("position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2,)", {7, 0, 0}, {3, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields + c.pose);
        const Transform& mover =
            LoadMover(R"({"type": "PeriodicTranslateSerialized")" + c.fields + "}", c.pose);
        RunFrames(1);
        for (const float share : {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f}) {
            EXPECT_THAT(mover.LocalPosition(), IsNear(Lerp(c.start, c.end, share)));
            RunSeconds(0.25f);
        }
    }
}

TEST_F(PeriodicTest, AnOvershootingCurveCarriesOnlyTheSwingPastItsEnd) {
    const Transform& mover = LoadMover(
        R"({"type": "PeriodicTranslateSerialized", "easingFunction": "ElasticOut", "duration": 2},
           {"type": "PeriodicRotationSerialized", "easingFunction": "ElasticOut", "duration": 2,
            "deltaRotation": [0, 40, 0]})",
        R"("rotation": [0, 0, 30],)");
    RunFrames(10);
    // One way takes 1 of the 2 seconds, so the curve is read at 9/60. It must overshoot there for
    // the checks to tell the two apart: the translation stops at its end, while an eased 1.2 would
    // turn the object by 48 degrees.
    const float eased = Easing::ElasticOut(9.0f / 60.0f);
    ASSERT_GT(eased, 1.1f);
    EXPECT_THAT(mover.LocalPosition(), IsNear(Vec3(0, 0, -1)));
    EXPECT_THAT(mover.LocalRotation(), IsNear(Euler(0, 40 * eased, 0) * Euler(0, 0, 30)));
}

TEST_F(PeriodicTest, ARigidBodyOrAPeriodThatIsNotPositiveLeavesTheObjectAtRest) {
    for (const auto& [duration, extra] :
         {std::pair<std::string, std::string>{"1", R"(, {"type": "RigidBodySerialized"})"},
          {"0", ""},
          {"-1", ""}}) {
        const Transform& mover = LoadMover(
            R"({"type": "PeriodicTranslateSerialized", "duration": )" + duration +
            R"(}, {"type": "PeriodicRotationSerialized", "deltaRotation": [0, 40, 0], "duration": )" +
            duration + "}" + extra);
        RunFrames(20);
        // A working mover would be at (0, 0, 1) after its first frame, so exact zeros show that
        // not even the start was applied.
        EXPECT_EQ(mover.LocalPosition(), Vec3{}) << duration;
        EXPECT_THAT(mover.LocalRotation(), IsNear(NoRotation)) << duration;
    }
}

TEST_F(PeriodicTest, GizmosStayWhereTheObjectWasPlaced) {
    DebugDraw::Current().SetVisible(true);
    LoadMover(R"({"type": "PeriodicTranslateSerialized"},
                 {"type": "PeriodicRotationSerialized", "deltaRotation": [0, 90, 0]})");
    RunFrames(10);
    const auto lines = DebugDraw::Current().Lines();
    // A fan of 18 rim pieces needs 19 rays. The parent's scale of 3 and height of 9 turn the ends
    // at z = 1 and -1 into (0, 9, 3) and (0, 9, -3).
    ASSERT_EQ(lines.size(), 1u + 19u + 18u); // the way, the fan's rays and its rim
    EXPECT_THAT(lines.front().from, IsNear(Vec3(0, 9, 3)));
    EXPECT_THAT(lines.front().to, IsNear(Vec3(0, 9, -3)));
    EXPECT_THAT(lines.back().to, IsNear(Vec3(3, 9, 0)));
}

} // namespace
} // namespace VemorGame::Templates::PeriodicMovement
