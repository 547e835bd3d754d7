/*
 * Drives joystick, slide and swipe input with posted pointer events and checks the components they
 * fill. Load builds a small scene from JSON, Press, Drag and Release each post one event and run
 * one frame, and the tests read the results from the world of the scene's InputTestController.
 * Events posted without a frame between them reach the input in the same frame. The last test
 * loads the demo scene instead and follows drags through to its objects.
 */
#include "ecs/filter.h"
#include "engine/device/screen.h"
#include "templates/input/input_comps.h"
#include "templates/input/input_test_controller.h"
#include "templates/templates_test.h"

#include <functional>
#include <iterator>
#include <string>

namespace VemorGame {
namespace {

using Testing::IsNear;
using VemorLib::DataStructures::Vector2i;

class InputTemplatesTest : public Testing::TemplatesTest {
protected:
    // Half of a screen of 540 by 960 pixels. OnUi lies 420 pixels above it, where Load anchors its
    // panel.
    static constexpr Vec2 Middle{270, 480};
    static constexpr Vec2 OnUi{270, 900};

    explicit InputTemplatesTest(Assets assets = Assets::Temporary) : TemplatesTest(assets) {}

    /// A base 100 pixels wide in the middle of the screen, in an area that is off centre, and a
    /// panel about OnUi.
    void Load(const std::string& joystickType = "Static") {
        // The area's offset of 30 and the base's of -30 cancel, so the base is centred on Middle.
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(LoadObjects(R"({"name": "Marker", "components": [{"type": "UiText"},
            {"type": "InputTestController", "playerTransform": ".", "slideTransform": ".",
             "sensitivityIndicatorTransform": ".", "swipeText": "."}]},
          {"components": [{"type": "Canvas"}], "children": [
            {"components": [{"type": "Image"},
              {"type": "RectTransform", "anchoredPosition": [0, 420], "sizeDelta": [50, 50]}]},
            {"components": [{"type": "RectTransform", "anchoredPosition": [30, 0]},
              {"type": "JoystickMono", "knobContainerContainer": ".", "knobContainer": "Base",
               "knob": "Base/Knob", "joystickType": ")" +
                                joystickType + R"("}],
             "children": [{"name": "Base", "components": [{"type": "Image"},
                {"type": "RectTransform", "anchoredPosition": [-30, 0], "sizeDelta": [100, 100]}],
              "children": [{"name": "Knob", "components": [{"type": "RectTransform"}]}]}]}]})"));
    }

    template <class T>
    Filter<T>& All() {
        // Looked up anew on each call, as every Load brings a new controller with its own world.
        return scene.FindFirst<InputTestController>()->gameWorld.GetFilter<Filter<T>>();
    }
    const JoystickInputComp& Joystick() { return All<JoystickInputComp>().Get1(0); }
    RectTransform& Base() { return *Joystick().joystickMono->knobContainer; }
    RectTransform& Knob() { return *Joystick().joystickMono->knob; }

    // One frame each.
    void Press(Vec2 at) { Step(PointerDown, at); }
    void Drag(Vec2 to) { Step(PointerMove, to); }
    void Release(Vec2 at) { Step(PointerUp, at); }

private:
    void Step(void (*post)(Vec2, int), Vec2 position) {
        post(position, MouseFingerId);
        RunFrames();
    }
};

// The offset from the base's centre is divided by the radius of 50 pixels and cut to a length of
// 1, so 25 gives 0.5. The angle runs clockwise from up. Dynamic puts the base under the press:
// from (0, 100) to (150, -50) is (150, -150), a unit diagonal at 135 degrees. DynamicAndFloating
// also pulls the base along: a drag to (150, 100) brings it to (100, 100), with the knob on its
// rim.
TEST_F(InputTemplatesTest, EachKindOfJoystickPlacesItsBaseAndKnob) {
    const struct {
        std::string type;
        Vec2 press, drag, base; // from the middle of the screen
        Vec2 direction;
        float angle;
    } cases[] = {
        {"Static", {10, 10}, {25, 0}, {0, 0}, {0.5f, 0}, 90},
        {"Static", {10, 10}, {-200, 0}, {0, 0}, {-1, 0}, -90},
        {"Static", {10, 10}, {0, 0}, {0, 0}, {0, 0}, 0},
        {"Dynamic", {0, 100}, {150, -50}, {0, 100}, {0.70711f, -0.70711f}, 135},
        {"DynamicAndFloating", {0, 100}, {0, 140}, {0, 100}, {0, 0.8f}, 0},
        {"DynamicAndFloating", {0, 100}, {150, 100}, {100, 100}, {1, 0}, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + testing::PrintToString(c.drag));
        Load(c.type);
        EXPECT_EQ(Base().Owner().IsActive(), c.type == "Static");

        Press(Middle + c.press);
        EXPECT_TRUE(Joystick().inputStartedThisFrame && Base().Owner().IsActive());
        Drag(Middle + c.drag);
        EXPECT_TRUE(Joystick().inputStarted && !Joystick().inputStartedThisFrame);
        EXPECT_THAT(Base().ScreenCenter(), IsNear(Middle + c.base));
        EXPECT_THAT(Knob().AnchoredPosition(), IsNear(c.direction * 50.0f, 0.01f));
        EXPECT_THAT(Joystick().inputDirection, IsNear(c.direction));
        EXPECT_NEAR(Joystick().inputAngle, c.angle, 0.01f);

        Release(Middle + c.drag);
        EXPECT_TRUE(Joystick().inputEndedThisFrame && !Joystick().inputStarted);
        EXPECT_EQ(Base().Owner().IsActive(), c.type == "Static");
        EXPECT_EQ(Knob().AnchoredPosition(), Vec2(0));
        EXPECT_EQ(Joystick().inputDirection, Vec2(0));
        EXPECT_EQ(Joystick().inputAngle, 0);
        // The end is flagged for a single frame, so one more frame must clear it.
        RunFrames();
        EXPECT_FALSE(Joystick().inputEndedThisFrame);
    }
}

TEST_F(InputTemplatesTest, APressOnOtherUiStartsNothingWhereverItThenGoes) {
    constexpr Vec2 Away{270, 200}; // off the UI and the base
    const std::function<void()> pressesOnUi[] = {
        [&] {
            Press(OnUi);
            Drag(Away);
        },
        [&] { // moved off within the frame
            PointerDown(OnUi);
            PointerMove(Away);
            RunFrames();
        },
        [&] { // after a release within the frame, and so shown in the next
            Press(Away);
            PointerUp(Away);
            PointerDown(OnUi);
            PointerMove(Away);
            RunFrames(2);
        },
    };
    for (const char* type : {"Static", "Dynamic", "DynamicAndFloating"}) {
        for (int way = 0; way < std::ssize(pressesOnUi); ++way) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(way));
            Load(type);
            pressesOnUi[way]();
            // The finger now crosses the joystick's base, but a press that began on the UI must
            // start nothing before it is released.
            Drag(Middle);
            EXPECT_FALSE(Joystick().inputStarted);
            EXPECT_FALSE(All<SlideInputComp>().Get1(0).isInputStarted);
            EXPECT_TRUE(All<SwipeEventComp>().IsEmpty());
            Release(Middle);
        }
    }
}

TEST_F(InputTemplatesTest, APressAndAReleaseInOneFrameOnlyEndTheJoystick) {
    Load("Dynamic");
    // No frame runs between these two calls, so the input sees a press and a release at once.
    // Though they lie 100 pixels apart, neither a slide's end nor a swipe may come of it.
    PointerDown({100, 100});
    Release({200, 100});
    EXPECT_TRUE(Joystick().inputEndedThisFrame && !Joystick().inputStartedThisFrame);
    EXPECT_FALSE(All<SlideInputComp>().Get1(0).isInputEndedThisFrame);
    EXPECT_TRUE(All<SwipeEventComp>().IsEmpty());
}

TEST_F(InputTemplatesTest, TheSlideIsEachFramesMovementInInches) {
    Screen::Current().SetDpi(200);
    Load();
    // A reference, so each check reads what the latest frame wrote. At 200 pixels an inch the drag
    // of (100, -50) gives (0.5, -0.25), and the release, 200 pixels further up, still counts as 1
    // inch.
    const SlideInputComp& slide = All<SlideInputComp>().Get1(0);

    Press({100, 100});
    EXPECT_TRUE(slide.isInputStarted && slide.isInputStartedThisFrame);
    EXPECT_EQ(slide.deltaMovement, Vec2(0));
    Drag({200, 50});
    EXPECT_FALSE(slide.isInputStartedThisFrame);
    EXPECT_EQ(slide.deltaMovement, Vec2(0.5f, -0.25f));
    Release({200, 250});
    EXPECT_TRUE(slide.isInputEndedThisFrame && !slide.isInputStarted);
    Drag({0, 0});
    EXPECT_FALSE(slide.isInputEndedThisFrame);
    EXPECT_EQ(slide.deltaMovement, Vec2(0, 1)); // still that of the release
}

// Each axis is held against the threshold by itself: (20.4, 20.4) is almost 29 pixels long and
// still no swipe. A density of zero or below counts as unknown. At 100 the limit falls between 16
// and 17 pixels, and where both axes pass it the vertical one decides.
TEST_F(InputTemplatesTest, ASwipeMustPassTheThresholdAlongOneAxis) {
    const struct {
        float dpi;
        Vec2 way;
        std::vector<Vector2i> swipes;
    } cases[] = {
        {0, {20.4f, 20.4f}, {}}, // an unknown screen has a threshold of 20.48 pixels
        {0, {20.5f, 0}, {Vector2i::Right}},
        {-1, {-21, 20}, {Vector2i::Left}},
        {100, {16, 0}, {}},
        {100, {17, 17}, {Vector2i::Up}},
        {100, {17, -17}, {Vector2i::Down}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.way));
        Screen::Current().SetDpi(c.dpi);
        Load();
        const Vec2 start{100, 100};
        Press(start);
        // Half the way in each frame, so the distance must add up from the press: of 20.5 pixels,
        // each frame covers only 10.25.
        Drag(start + c.way * 0.5f);
        Drag(start + c.way);
        Release(start + c.way);
        Drag({400, 100}); // too late

        std::vector<Vector2i> swipes;
        for (int i : All<SwipeEventComp>()) {
            swipes.push_back(All<SwipeEventComp>().Get1(i).direction);
        }
        EXPECT_EQ(swipes, c.swipes);
    }
}

struct InputDemoTest : InputTemplatesTest {
    InputDemoTest() : InputTemplatesTest(Assets::Project) {}
};

TEST_F(InputDemoTest, DragsShowOnTheScenesObjects) {
    ASSERT_TRUE(loader.LoadNow("scenes/demos/input.json"));
    const InputTestController& demo = *scene.FindFirst<InputTestController>();
    const Vec3 crate = demo.slideTransform->Position();

    Press(Middle);
    Drag(Middle + Vec2(128, 0));
    RunFrames(3);
    EXPECT_EQ(demo.playerTransform->Position(), Axis::Up);
    EXPECT_THAT(demo.playerTransform->Forward(), IsNear(Axis::Right));
    EXPECT_THAT(demo.sensitivityIndicatorTransform->Position(), IsNear(Axis::Right));
    EXPECT_THAT(Knob().ScreenCenter(), IsNear(Middle + Vec2(128, 0), 0.01f));
    EXPECT_EQ(demo.swipeText->text, "Right");

    Release(Middle + Vec2(128, 0));
    EXPECT_EQ(demo.playerTransform->Position(), Vec3(0));
    EXPECT_EQ(demo.sensitivityIndicatorTransform->Position(), Vec3(0));

    Press(Middle);
    Drag(Middle - Vec2(0, 64));
    Release(Middle - Vec2(0, 80));
    RunFrames(3);
    // The first drag of 128 pixels moved the object by 1 along x, so 64 pixels down give -0.5
    // along z. The last 16 pixels, covered in the frame of the release, add nothing.
    EXPECT_THAT(demo.slideTransform->Position(), IsNear(crate + Vec3(1, 0, -0.5f)));
    EXPECT_EQ(demo.swipeText->text, "Down");
    EXPECT_EQ(All<SwipeEventComp>().NumberOfEntities(), 2);
}

} // namespace
} // namespace VemorGame
