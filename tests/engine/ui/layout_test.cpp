/*
 * Checks where rectangles end up on the screen, given canvas scaling, anchors, pivots, rotation
 * and scale. The tests build small trees of rectangles, resize the screen or change transforms,
 * and compare screen positions with values worked out by hand. With a CanvasScaler the 540 x 960
 * screen measures 1080 x 1920 units, so a unit is half a pixel; without one, a unit is a pixel.
 */
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_test.h"
#include "support/math_matchers.h"

namespace Engine {
namespace {

using Testing::IsNear;
using LayoutTest = UiTest;

TEST_F(LayoutTest, TheCanvasMeasuresTheScreenInItsOwnUnits) {
    using enum CanvasScaler::Mode;
    const struct {
        CanvasScaler::Mode mode;
        float match;
        Vec2 screen;
        Vec2 units;
    } cases[] = {
        {Expand, 0.0f, {540, 960}, {1080, 1920}},
        {Expand, 0.0f, {360, 840}, {1080, 2520}},
        {Expand, 0.0f, {1728, 960}, {3456, 1920}},
        {MatchWidthOrHeight, 0.0f, {2160, 960}, {1080, 480}},
        {MatchWidthOrHeight, 1.0f, {2160, 960}, {4320, 1920}},
        {MatchWidthOrHeight, 0.5f, {2160, 960}, {2160, 960}},
    };
    const Ref<CanvasScaler> scaler = canvas->Owner().AddComponent<CanvasScaler>();
    // Expand takes the smaller of width / 1080 and height / 1920: 360 x 840 gives 1/3 and 0.4375,
    // so the height becomes 840 * 3 = 2520. The other mode blends the two ratios geometrically:
    // for 2160 x 960 they are 2 and 0.5, and a match of 0.5 gives a scale of 1.
    for (const auto& [mode, match, screen, units] : cases) {
        scaler->mode = mode;
        scaler->match = match;
        Resize(screen);
        EXPECT_THAT(canvas->Owner().GetComponent<RectTransform>()->SizeDelta(),
                    IsNear(units, 0.01f));
    }
}

TEST_F(LayoutTest, AnchorsPinAndStretchAsTheScreenChanges) {
    canvas->Owner().AddComponent<CanvasScaler>();
    const Ref<RectTransform> topBar = AddRect(canvas, {-80, 200}, {0, -20});
    topBar->anchorMin = {0, 1};
    topBar->anchorMax = {1, 1};
    topBar->pivot = {0.5f, 1};
    const Ref<RectTransform> corner = AddRect(topBar, {100, 100});
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 0};

    // The bar is 1080 - 80 = 1000 units wide and spans 1700 to 1900 in height, so its middle (540,
    // 1800) is pixel (270, 900). The corner ends at the bar's right edge, 1040, which puts its
    // middle at (990, 1750).
    EXPECT_THAT(topBar->ScreenCenter(), IsNear(Vec2(270, 900)));
    EXPECT_THAT(corner->ScreenCenter(), IsNear(Vec2(495, 875)));
    Resize({1000, 960});
    // The scale stays 0.5, so the canvas is 2000 units wide and the bar's right edge moves to
    // 1960.
    EXPECT_THAT(corner->ScreenCenter(), IsNear(Vec2(955, 875)));
}

TEST_F(LayoutTest, TransformsScaleAndTurnRectanglesAboutTheirPivots) {
    const Ref<RectTransform> panel = AddRect(canvas, {100, 20});
    panel->pivot = {0, 0.5f};
    panel->GetTransform().SetLocalRotation(Euler(0, 0, 90));
    panel->GetTransform().SetLocalScale(Vec3(2));

    // Turned and doubled, the panel reaches 200 pixels up from its pivot and 20 to either side.
    EXPECT_TRUE(panel->ContainsScreenPoint(Middle + Vec2(19, 199)));
    EXPECT_FALSE(panel->ContainsScreenPoint(Middle + Vec2(21, 199)));
    EXPECT_FALSE(panel->ContainsScreenPoint(Middle + Vec2(0, -1)));
    EXPECT_THAT(panel->ScreenToLocal(Middle + Vec2(0, 60)), IsNear(Vec2(30, 0)));
    // The offset counts from the panel's middle, 50 along its length, so the point is at 60,
    // doubled to 120 pixels.
    EXPECT_THAT(AddRect(panel, {}, {10, 0})->ScreenCenter(), IsNear(Middle + Vec2(0, 120)));

    // A scale of zero cannot be inverted, so there is no real local point to return.
    panel->GetTransform().SetLocalScale(Vec3(0));
    EXPECT_FALSE(panel->ContainsScreenPoint(Middle));
    EXPECT_EQ(panel->ScreenToLocal(Middle), Vec2(0));
}

TEST_F(LayoutTest, APointInTheParentPutsTheChildUnderItWhateverTheAnchors) {
    canvas->Owner().AddComponent<CanvasScaler>();
    const Ref<RectTransform> area = AddRect(canvas, {800, 600}, {50, -300});
    area->pivot = {0.25f, 1};
    const Ref<RectTransform> knob = AddRect(area, {40, 40}, {7, 7});
    knob->anchorMin = knob->anchorMax = {1, 0};

    // Both calls measure from the area's pivot, so neither the knob's anchors nor its earlier
    // offset of (7, 7) matter.
    knob->SetLocalPosition(area->ScreenToLocal({123, 234}));

    EXPECT_THAT(knob->ScreenCenter(), IsNear(Vec2(123, 234), 0.01f));
}

} // namespace
} // namespace Engine
