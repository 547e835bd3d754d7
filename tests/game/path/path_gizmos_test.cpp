/*
 * Checks the gizmos that a path and its walk draw in one frame, seen by a camera looking straight
 * down. Each test supplies the path's fields and compares the coloured spheres and wire lines with
 * points worked out by hand.
 */
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "game/component_types.h"
#include "support/authoring_test.h"

namespace VemorGame {
namespace {

using Testing::IsNear;

class PathGizmosTest : public Testing::AuthoringTest {
protected:
    /// One frame of a walk 0.75 on and 0.5 back, with the pointer over (4, 0, 3).
    void Draw(const std::string& pathFields) {
        // The types must be known before the objects load, and the pointer can be placed only once
        // the camera exists.
        RegisterComponentTypes(runtime.Components());
        draw.SetVisible(true);
        ASSERT_TRUE(LoadObjects(R"(
            {"position": [0, 20, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera"}]},
            {"position": [0, 0, 5], "components": [
                {"type": "PathTest", "path": ".", "movementDistance": 0.75, "moveBackDistance": 0.5},
                {"type": "Path")" +
                                pathFields + "}]}"));
        PointerMove(Vec2(Camera::Main()->WorldToScreenPoint({4, 0, 3})));
        RunFrames();
    }

    void ExpectGizmos(Vec3 start, Vec3 ahead, Vec3 back, Vec3 nearest) {
        using testing::FieldsAre;
        EXPECT_THAT(std::vector(draw.Spheres().begin(), draw.Spheres().end()),
                    testing::ElementsAre(FieldsAre(IsNear(start), 0.25f, Colors::Red),
                                         FieldsAre(IsNear(ahead), 0.25f, Colors::Green),
                                         FieldsAre(IsNear(back), 0.25f, Colors::Magenta)));
        // Without this, the loop would pass when nothing was drawn.
        ASSERT_FALSE(draw.Lines().empty());
        for (const DebugDraw::Segment& wire : draw.Lines()) {
            ASSERT_NEAR(glm::distance(wire.from, nearest), 0.5f, 1e-3f);
        }
    }

    DebugDraw& draw = DebugDraw::Current();
};

TEST_F(PathGizmosTest, TheyMarkTheWalkAndThePointNearestThePointer) {
    // The walk of 0.75 spends 0.5 reaching the corner and 0.25 along x; going back 0.5 returns to
    // the corner and 0.25 down the first leg.
    Draw(R"(, "worldPositions": [[0, 0, 0], [0, 0, 0.5], [9, 0, 0.5]])");
    ExpectGizmos({0, 0, 0}, {0.25f, 0, 0.5f}, {0, 0, 0.25f}, {4, 0, 0.5f});
}

TEST_F(PathGizmosTest, APathWithoutPointsOfItsOwnLiesBesideItsObject) {
    Draw("");
    // The path starts 1 to the side of the object, and its nearest point stops at x = 2 although
    // the pointer is at 4.
    ExpectGizmos({1, 0, 5}, {1.75f, 0, 5}, {1.25f, 0, 5}, {2, 0, 5});
}

} // namespace
} // namespace VemorGame
