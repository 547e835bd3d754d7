/*
 * Runs popups through showing and hiding and checks their position, scale, colour and lifetime at
 * chosen frames. Open authors a template as JSON, instantiates it and keeps references to the
 * parts under test; Step then drives the runtime in frames of 1/16 s. That length is exact in
 * binary and divides both animation durations evenly, so positions and scales can be compared for
 * equality.
 */
#include "lib/ui/animated_canvas.h"

#include "engine/assets/asset_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "lib/component_types.h"
#include "lib/extensions/mono_extensions.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace VemorLib::UI {
namespace {

using Testing::IsNear;

class AnimatedCanvasTest : public Testing::EngineTest {
protected:
    AnimatedCanvasTest() : EngineTest(Assets::Temporary) {
        RegisterComponentTypes(runtime.Components());
        Resize({1080, 1920});
    }

    /// A popup that shows in four steps and hides in two, with `fields` authored on top.
    void Open(const std::string& fields) {
        // The name is new on each call, because the content of a template file is remembered and a
        // reused name could bring back the earlier popup.
        const std::string file = "popup" + std::to_string(++opened) + ".json";
        // The fields come last in the component's JSON object, so they must not end in a comma.
        tempAssets.Write(file, R"({
          "components": [{"type": "Canvas"}, {"type": "Image"},
            {"type": "AnimatedCanvas", "closeButtons": ["Panel"], "sortingOrder": 7,
             "animationInDuration": 0.25, "animationOutDuration": 0.125, )" +
                                   fields + R"(}],
          "children": [{"name": "Panel", "scale": 2, "components": [
            {"type": "RectTransform", "anchoredPosition": [30, 50], "sizeDelta": [200, 200]},
            {"type": "Button"}]}]})");
        const Ref<Object> object = scene.Instantiate(AssetStore::Current().LoadTemplate(file));
        popup = object->GetComponent<AnimatedCanvas>();
        button = object->GetComponentInChildren<Button>();
        panel = VemRectTransform(*button);
    }

    void Step(int count = 1) {
        while (count-- > 0) {
            runtime.RunFrame(1.0f / 16.0f);
        }
    }

    int opened = 0;
    // These turn false once their objects are destroyed, which is how the tests see that a popup
    // is gone. Another Open points them at the newer popup.
    Ref<AnimatedCanvas> popup;
    Ref<Button> button;
    Ref<RectTransform> panel;
};

TEST_F(AnimatedCanvasTest, SlidesInFromEachEdgeAndOutToIt) {
    const Vec2 place(30, 50);
    // Off screen is a whole screen width or height along the slide's axis; the other coordinate
    // keeps its authored value.
    const std::pair<std::string, Vec2> slides[] = {{"SlideFromLeft", {-1080, 50}},
                                                   {"SlideFromRight", {1080, 50}},
                                                   {"SlideFromBottom", {30, -1920}},
                                                   {"SlideFromTop", {30, 1920}}};
    for (const auto& [type, offScreen] : slides) {
        SCOPED_TRACE(type);
        Open(R"("container": "Panel", "animationEaseEnum": "Linear", "animationType": ")" + type +
             '"');
        Step();
        // One step of four is a quarter of the way: from the left, x is -1080 + 0.25 * 1110 =
        // -802.5.
        EXPECT_EQ(panel->AnchoredPosition(), Lerp(offScreen, place, 0.25f));
        Step(4);
        EXPECT_EQ(panel->AnchoredPosition(), place);

        popup->Remove();
        Step();
        EXPECT_EQ(panel->AnchoredPosition(), offScreen);
        Step();
        EXPECT_FALSE(popup);
    }
}

TEST_F(AnimatedCanvasTest, GrowsAndFadesUntilItsButtonClosesIt) {
    Open(R"("container": "Panel", "backgroundImageForFading": ".",
            "backgroundImageColor": "#00000000", "backgroundImageFadeColor": "#ff0000ff")");
    const Ref<Image> background = popup->backgroundImageForFading;
    EXPECT_EQ(popup->Owner().GetComponent<Canvas>()->sortingOrder, 7);
    Step(2);
    // Half the time has passed. The scale follows the default easing and has reached 0.25, while
    // the colour is blended evenly and is at half.
    EXPECT_EQ(panel->GetTransform().LocalScale(), Vec3(0.25f));
    EXPECT_THAT(background->color, IsNear(Colors::Red * 0.5f));
    Step(3);
    // The panel is authored at scale 2, so this shows that growing ends at 1 and not at the
    // authored scale.
    EXPECT_EQ(panel->GetTransform().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(background->color, Colors::Red);

    // Click itself runs two short frames, so hiding has already begun when Step takes over.
    Click(panel->ScreenCenter());
    EXPECT_FALSE(button->IsEnabled());
    Step(2);
    EXPECT_EQ(panel->GetTransform().LocalScale(), Vec3(0.0f));
    EXPECT_EQ(background->color, Color{});
    Step();
    EXPECT_FALSE(panel);
}

TEST_F(AnimatedCanvasTest, OnlyTheFirstRemoveCountsEvenWhileItIsStillShowing) {
    Open(R"("container": "Panel")");
    // The references now mean this second popup. The first stays open, so the count falls from 2
    // to 1 and not to 0.
    Open(R"("container": "Panel")");
    Step();
    EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 2);

    std::string calls;
    // Only one of the four showing steps has run, so the callback has to wait for the popup to
    // finish.
    popup->Remove([&] { calls += "first"; });
    popup->Remove([&] { calls += "second"; });
    Step();
    EXPECT_EQ(calls, "");
    Step(5);
    EXPECT_EQ(calls, "first");
    EXPECT_EQ(AnimatedCanvas::ActivePopupNumber(), 1);
}

TEST_F(AnimatedCanvasTest, AMissingContainerIsLoggedOnce) {
    Open(R"("container": null)");
    Step(3);
    // Three frames ran but a single error is expected. Taking it also keeps the log capture from
    // failing the test.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("RectTransform")));
}

} // namespace
} // namespace VemorLib::UI
