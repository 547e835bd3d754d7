/*
 * Loads scenes and templates that break a rule and checks that the error names the place and the
 * reason. The broken rules are numbers outside their range, references left null, and a template
 * whose component would remake the scene. Where a test takes the errors out of the log itself, it
 * expects exactly one, so a second message for the same mistake fails it too.
 */
#include "support/refusal.h"
#include "templates/templates_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace VemorGame::Templates {
namespace {

using RangesTest = Testing::TemplatesTest;

// The game's own numbers are in tests/game/authoring/templates_test.cpp.
TEST_F(RangesTest, ANumberOutsideItsRangeIsRefusedWithItsFileAndPlace) {
    using enum Testing::Refusal::File;
    // Each far from the last: the lengths overflow, and give no number at all.
    constexpr std::string_view FarApart =
        "[[-3e38, 0, 0], [3e38, 0, 0], [-3e38, 0, 0], [3e38, 0, 0]]";
    // Each entry gives the kind of file, the component, its field, the bad value and the message.
    // A NaN length is neither below 0 nor above 1000, so a check that looks only for those two
    // would let it pass. For deltaRotation the limit holds for the vector's length, so (3000,
    // 3000, 0) would be too much as well, at about 4243.
    const Testing::Refusal refusals[]{
        {Scene, "GridSerialized", "grid", R"({"sizeX": 100000})",
         "grid.sizeX must lie between 1 and 1000, not 100000"},
        {Template, "GridSerialized", "grid", R"({"sizeZ": 0})",
         "grid.sizeZ must lie between 1 and 1000, not 0"},
        {Scene, "BezierSpline", "points", "[[0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 2000]]",
         "the spline's length must lie between 0 and 1000, not 2000"},
        {Template, "BezierSpline", "points", FarApart,
         "the spline's length must lie between 0 and 1000, not NaN"},
        {Scene, "SplineWalkerTest", "nSteps", "100000000",
         "nSteps must lie between 0 and 1000, not 100000000"},
        {Template, "CamPosAdjustSerialized", "nSteps", "-1",
         "nSteps must lie between 0 and 1000, not -1"},
        {Scene, "PeriodicRotationSerialized", "deltaRotation", "[0, 1e9, 0]",
         "the length of deltaRotation must lie between 0 and 3600"},
    };

    for (const Testing::Refusal& refusal : refusals) {
        Testing::ExpectRefused(refusal, tempAssets, log);
    }
}

TEST_F(RangesTest, AReferenceThatATestSceneFollowsIsRefusedWhenLeftNull) {
    const struct {
        std::string_view component, place;
    } cases[]{
        {"CameraTestController", "playerGameObjectEntity"},
        {"InputTestController", "playerTransform"},
        {"SplineWalkerTest", "bezierSpline"},
        {"GridPositionSerialized", "owner"},
    };

    for (const auto& [component, place] : cases) {
        SCOPED_TRACE(component);
        EXPECT_FALSE(
            LoadObjects(fmt::format(R"({{"components": [{{"type": "{}"}}]}})", component)));
        // InputTestController has its other references left null here as well, yet only the first
        // may be reported, as ElementsAre allows no second error.
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(fmt::format(
                        "scene.json: objects[0].components[0].{}: must not be null, as play "
                        "follows it",
                        place)));
    }
}

TEST_F(RangesTest, NoTemplateThatPlayPlacesMayHoldATestSceneThatRemakesTheScene) {
    // Its references are all filled in from its own object, so the refusal comes from the kind of
    // component and not from a null.
    tempAssets.Write("demo.json", R"({"components": [{"type": "GameObjectEntity"},
        {"type": "InputTestController", "playerTransform": ".", "slideTransform": ".",
         "sensitivityIndicatorTransform": ".", "swipeText": "."}, {"type": "UiText"}]})");
    EXPECT_FALSE(LoadObjects(R"({"components": [{"type": "GameObjectEntity"},
        {"type": "DestroyEffectSerialized", "effectView": "demo.json"}]})"));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::StartsWith(
                    "scene.json: objects[0].components[1]: effectView gives the template "
                    "\"demo.json\", which holds a InputTestController, which remakes the scene")));
}

} // namespace
} // namespace VemorGame::Templates
