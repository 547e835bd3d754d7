/*
 * Calls the debug drawing and logging helpers and compares the recorded lines and messages with
 * worked-out values. Shapes are drawn around a Center away from the origin, so that a helper which
 * ignored its centre would fail. TakeLines() must follow each group of draws, since it also ends
 * the frame and so keeps one group out of the next.
 */
#include "lib/debug/vem_debug.h"

#include "engine/render/debug_draw.h"
#include "lib/debug/vem_debug_log.h"
#include "lib/debug/vemor_debug_helper.h"
#include "lib/math/vector2i.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace VemorLib::DebugUtils::VemDebug {
namespace {

using testing::ElementsAre;
using Testing::IsNear;

constexpr Vec3 Center{10, 20, 30};
constexpr Color Ink = Colors::Red;

/// Matches a line whose ends are given relative to Center.
auto IsLine(const Vec3& from, const Vec3& to) {
    // FieldsAre needs one matcher for each member of Segment, in order of declaration, so a new
    // member there needs a matcher here.
    return testing::FieldsAre(IsNear(Center + from), IsNear(Center + to), Ink, 0.0f);
}

class VemDebugTest : public Testing::EngineTest {
protected:
    VemDebugTest() { DebugDraw::Current().SetVisible(true); }

    /// The lines of this frame, which then ends.
    std::vector<DebugDraw::Segment> TakeLines() {
        const auto lines = DebugDraw::Current().Lines();
        std::vector<DebugDraw::Segment> taken(lines.begin(), lines.end());
        RunFrames();
        return taken;
    }
};

TEST_F(VemDebugTest, DrawsCrossesAndFans) {
    DrawCross(Center, 2, Ink);
    EXPECT_THAT(TakeLines(),
                ElementsAre(IsLine({-2, 0, 0}, {2, 0, 0}), IsLine({0, 2, 0}, {0, -2, 0}),
                            IsLine({0, 0, 2}, {0, 0, -2})));

    // The 90 degrees go to each side of forward, so the outer lines run along -x and +x. The last
    // argument counts the gaps between lines: 2 gives three lines.
    DrawFieldOfView(Center, Axis::Forward, 90, 1, 2, Ink, 0, 2);
    EXPECT_THAT(TakeLines(), ElementsAre(IsLine({-1, 0, -1}, {-3, 0, -1}), IsLine({}, {0, 0, 2}),
                                         IsLine({1, 0, -1}, {3, 0, -1})));

    // 45 degrees to each side of a direction that is itself 45 off forward: the lines lie at 0 and
    // 90.
    DrawArch(Center, Axis::Forward, 45, 45, 2, Ink, 0, 1);
    EXPECT_THAT(TakeLines(), ElementsAre(IsLine({}, {0, 0, 2}), IsLine({}, {2, 0, 0})));
}

TEST_F(VemDebugTest, DrawsCirclesForAnyNormal) {
    const Vec3 x = Axis::Right, z = Axis::Forward;
    DrawCircleOnXZ(Center, 1, Ink, 0, 4);
    EXPECT_THAT(TakeLines(),
                ElementsAre(IsLine(z, x), IsLine(x, -z), IsLine(-z, -x), IsLine(-x, z)));

    DrawCircleOnPlane(Center, -x, 2, Ink);
    DrawCircleOnPlane(Center, -z, 2, Ink);
    DrawSphere(Center, 2, Ink);
    const auto lines = TakeLines();
    EXPECT_EQ(lines.size(), 2u * 30 + 3 * 15);
    for (const auto& line : lines) {
        EXPECT_NEAR(glm::distance(line.from, Center), 2, 1e-4f);
    }
}

TEST_F(VemDebugTest, DrawsTheEdgesOfATurnedBox) {
    DrawCube(Center, {2, 4, 6}, Euler(0, 90, 0), Ink);
    const auto lines = TakeLines();
    ASSERT_EQ(lines.size(), 12u);
    // The half size is (1, 2, 3), and the turn takes local z to world x and local x to world -z,
    // so the corner (1, 2, 3) lands on (3, 2, -1).
    EXPECT_THAT(lines[0], IsLine({3, 2, -1}, {3, 2, 1}));
    Vec3 lengths{};
    for (const auto& line : lines) {
        lengths += glm::abs(line.to - line.from);
    }
    // A box has four edges along each axis, and the turn swaps the lengths 2 and 6.
    EXPECT_THAT(lengths, IsNear(4.0f * Vec3(6, 4, 2)));
}

TEST_F(VemDebugTest, LogsValuesAndLayers) {
    Layers::Current().SetName(30, "Water");
    Log(1, "a", nullptr);
    // A null Ref in first place empties the whole message, including the 1 after it.
    Log(Ref<Object>(), 1);
    Log();
    Log(scene.CreateObject("Tower"), Vec3(1, 2, 3), DataStructures::Vector2i(4, 5), Helper());
    // Sets bits 0, 30 and 31. Layer 31 has no name, so only its separator is printed.
    LogLayerMask({1u | 3u << 30});
    EXPECT_THAT(log.infos,
                ElementsAre("1, a, ", "", "", "Tower, (1, 2, 3), (4,5), VemorDebugHelper",
                            "Default, Water, , "));
}

TEST_F(VemDebugTest, TheHelperOutlastsLoadsAndIsRemadeWhenDestroyed) {
    const Ref<VemorDebugHelper> first = Helper();
    scene.Unload();
    EXPECT_EQ(Helper(), first);
    scene.DestroyNow(first->Owner());
    EXPECT_EQ(Helper()->Owner().Name(), "Vemor Debug Helper");
}

} // namespace
} // namespace VemorLib::DebugUtils::VemDebug
