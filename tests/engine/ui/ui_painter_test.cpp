/*
 * Checks what the UI hands to the overlay for drawing: the order, colors and areas of the painted
 * items. Paint runs the frames and then fetches the item list, and Painted picks one entry by
 * index and type.
 */
#include "engine/core/checked_index.h"
#include "engine/render/overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fade.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_text.h"
#include "support/math_matchers.h"

namespace Engine {
namespace {

using Testing::IsNear;

class UiPainterTest : public UiTest {
protected:
    template <class Item>
    const Item& Painted(int index) const {
        // std::get throws if the item is of another kind, so a wrong paint order fails the test.
        return std::get<Item>(At(items, index));
    }

    void Paint() {
        RunFrames();
        items = Overlay::Current().Items();
    }

    // A view that does not own the items, so Paint fetches it again after running frames.
    std::span<const Overlay::Item> items;
};

TEST_F(UiPainterTest, FadesMultiplyDownTheirOwnBranchOnly) {
    const Ref<UiFade> outer = Add<UiFade>(canvas, {100, 100});
    const Ref<UiText> text = Add<UiText>(outer, {100, 100});
    text->text = "Hello";
    outer->opacity = text->Owner().AddComponent<UiFade>()->opacity = 0.5f;
    Add<Image>(canvas, {100, 100});
    Add<Image>(canvas, {100, 100})->SetEnabled(false);

    Paint();
    // Painting twice shows that neither items nor fades pile up from frame to frame.
    Paint();

    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Overlay::Current().TextOf(Painted<Overlay::Label>(0)), "Hello");
    // The text sits under both fades: 0.5 * 0.5 = 0.25. The image beside them keeps its full
    // color.
    EXPECT_EQ(Painted<Overlay::Label>(0).style.color.a, 0.25f);
    EXPECT_EQ(Painted<Overlay::Label>(0).style.outlineColor.a, 0.25f);
    EXPECT_EQ(Painted<Overlay::Picture>(1).color, Colors::White);
}

TEST_F(UiPainterTest, APressedButtonShrinksAboutItsMiddleButNotAwayFromThePointer) {
    const Ref<Button> button = Add<Button>(canvas, {100, 100});
    button->Owner().GetComponent<RectTransform>()->pivot = {0, 0};
    button->pressedScale = button->pressedBrightness = 0.5f;
    Add<Image>(button, {100, 100});
    const auto bottomLeft = [this] {
        const Overlay::Area& area = Painted<Overlay::Picture>(0).area;
        return area.ToScreen(area.min);
    };

    PointerDown(Middle + Vec2(1, 1));
    // The press shrinks the button to 25 to 75 pixels from its corner, which leaves the pointer at
    // (1, 1) outside. The next frame must still treat it as pressed, or it would flicker.
    RunFrames();
    Paint();
    // Scaling about the pivot would have left this corner at Middle.
    EXPECT_THAT(bottomLeft(), IsNear(Middle + Vec2(25, 25)));
    EXPECT_EQ(Painted<Overlay::Picture>(0).color, Colors::Grey);

    PointerUp(Middle);
    Paint();
    EXPECT_THAT(bottomLeft(), IsNear(Middle));
}

} // namespace
} // namespace Engine
