/*
 * Checks how pointer events turn into clicks, and which element receives them when several
 * overlap. Buttons made by AddButton append their letter to a shared string, so a test reads from
 * it which button was clicked and how often. Pointer events are posted first and take effect when
 * frames run, in the order in which they were posted.
 */
#include "engine/ui/ui_events.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_text.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UiEventsTest : public UiTest {
protected:
    static constexpr Vec2 Size{100.0f, 100.0f};
    // Twice the width of Size, so elements placed this far apart do not overlap, and from the
    // middle they still fit on the screen.
    static constexpr Vec2 Aside{200.0f, 0.0f};

    /// Its clicks add `letter` to `clicks`.
    Ref<Button> AddButton(char letter, Ref<Component> parent, Vec2 offset = {}) {
        const Ref<Button> button = Add<Button>(parent, Size, offset);
        button->clicked.Add([this, letter] { clicks += letter; });
        return button;
    }

    std::string ClickedAt(Vec2 position) {
        clicks.clear();
        Click(position);
        return clicks;
    }

    // Members are initialized after the base fixture is constructed, so the lookup happens once
    // the engine is set up.
    UiEvents& events = UiEvents::Current();
    std::string clicks;
};

TEST_F(UiEventsTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    const Ref<Button> button = AddButton('a', canvas);
    AddButton('b', canvas, Aside);

    PointerDown(Middle);
    RunFrames();
    EXPECT_EQ(events.PressedButton(), button);
    PointerMove(Middle + Aside);
    RunFrames();
    // While the pointer is away from the button it was pressed on, no button counts as pressed,
    // not even the one now under it.
    EXPECT_FALSE(events.PressedButton());
    PointerUp(Middle + Aside);

    // Pressed on empty space and released on the button.
    PointerDown({0, 0});
    PointerUp(Middle);

    PointerDown(Middle);
    // The cancel drops the press, so the release that follows has nothing to complete.
    Input::Current().Post(PointerEvent{PointerEvent::Action::Cancel, Middle});
    PointerUp(Middle);
    RunFrames();
    EXPECT_EQ(clicks, "");

    PointerDown(Middle, 0);
    // Leaving the button does not end the press: coming back before the release still makes a
    // click.
    PointerMove({0, 0}, 0);
    PointerUp(Middle, 0);
    RunFrames();
    EXPECT_EQ(clicks, "a");
}

TEST_F(UiEventsTest, AButtonsImagesAndTextsCountForIt) {
    const Ref<Button> button = AddButton('a', canvas);
    // Lies wholly outside the button's own rectangle, so the click can reach the button only
    // through its child.
    Add<Image>(button, Size, Aside);
    Add<UiText>(button, Size, -Aside);

    EXPECT_EQ(ClickedAt(Middle + Aside), "a");
    EXPECT_EQ(ClickedAt(Middle - Aside), "a");
}

TEST_F(UiEventsTest, WhatLiesOnTopBlocksAButton) {
    AddButton('a', canvas);
    Add<UiText>(canvas, Size);
    const Ref<Image> cover = Add<Image>(canvas, Size);
    EXPECT_EQ(ClickedAt(Middle), "");

    // The text still lies above the button, so this also shows that a text outside a button lets
    // clicks through.
    cover->blocksPointer = false;
    EXPECT_EQ(ClickedAt(Middle), "a");

    const Ref<Button> top = AddButton('b', canvas);
    // A disabled button gets no clicks itself but still covers what is below; only deactivating
    // its object uncovers the rest.
    top->SetEnabled(false);
    EXPECT_EQ(ClickedAt(Middle), "");
    top->Owner().SetActive(false);
    EXPECT_EQ(ClickedAt(Middle), "a");
}

TEST_F(UiEventsTest, CanvasesLieBySortingOrderThenByAge) {
    const Ref<Canvas> younger = AddCanvas();
    AddButton('y', younger);
    AddButton('o', canvas);
    EXPECT_EQ(ClickedAt(Middle), "y");

    canvas->sortingOrder = 1;
    EXPECT_EQ(ClickedAt(Middle), "o");
    younger->GetTransform().SetParent(canvas->GetTransform());
    EXPECT_EQ(ClickedAt(Middle), "o") << "a nested canvas keeps its own order";
    // Disabling the outer Canvas component leaves the nested canvas working, since the object
    // itself stays active.
    canvas->SetEnabled(false);
    EXPECT_EQ(ClickedAt(Middle), "y");
}

TEST_F(UiEventsTest, KnowsWhichPointersAreOverTheUi) {
    Add<Image>(canvas, Size);
    PointerDown(Middle + Aside, 0);
    PointerDown(Middle, 1);
    // Pointers are tracked by id: 0 is beside the image, 1 is on it and 2 was never seen.
    RunFrames();
    EXPECT_FALSE(events.IsPointerOver());
    EXPECT_FALSE(events.IsPointerOver(0));
    EXPECT_TRUE(events.IsPointerOver(1));
    EXPECT_FALSE(events.IsPointerOver(2));

    PointerMove(Middle);
    RunFrames();
    EXPECT_TRUE(events.IsPointerOver());
}

TEST_F(UiEventsTest, SurvivesButtonsThatGoAndListenersThatFail) {
    const Ref<Button> doomed = AddButton('a', canvas);
    PointerDown(Middle);
    RunFrames();
    // The button goes between press and release, so the release must find no button to click.
    scene.DestroyNow(doomed->Owner());
    PointerUp(Middle);
    RunFrames();
    EXPECT_EQ(clicks, "");

    AddButton('b', canvas)->clicked.Add([this] {
        // Destroys the button whose click is being handled and then throws, which should leave one
        // logged error and no element under the pointer.
        scene.DestroyNow(canvas->Owner());
        throw Error("broken listener");
    });
    EXPECT_EQ(ClickedAt(Middle), "b");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken listener")));
    EXPECT_FALSE(events.IsPointerOver());
}

} // namespace
} // namespace Engine
