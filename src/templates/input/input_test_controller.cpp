/*
 * Shows the state of the joystick, slide and swipe components on a few scene objects. OnCreate
 * adds the input systems, then the display system that reads their components, gives the display
 * its scene references and runs the Awake pass. From then on the controller's frame update drives
 * them all.
 */
#include "templates/input/input_test_controller.h"

#include "bridge/level/level_loading_system.h"
#include "game/systems/raw_input_system.h"
#include "templates/input/joystick_input_system.h"
#include "templates/input/slide_input_system.h"
#include "templates/input/swipe_input_system.h"

using namespace VemorGame;
using VemorLib::DataStructures::Vector2i;

namespace {

// Screen up becomes world z: (0.5, 1) turns into (0.5, 0, 1).
Vec3 OnGround(Vec2 onScreen) {
    return {onScreen.x, 0.0f, onScreen.y};
}

const char* NameOf(Vector2i direction) {
    static constexpr std::pair<Vector2i, const char*> names[] = {{Vector2i::Left, "Left"},
                                                                 {Vector2i::Right, "Right"},
                                                                 {Vector2i::Up, "Up"},
                                                                 {Vector2i::Down, "Down"}};
    for (const auto& [known, name] : names) {
        if (direction == known) {
            return name;
        }
    }
    return "No Swipe";
}

} // namespace

class InputTestController::TestSystem final : public Vemor::Ecs::System {
public:
    Ref<Transform> playerTransform;
    Ref<Transform> sensitivityIndicatorTransform;
    Ref<Transform> slideTransform;
    Ref<UiText> swipeText;

    void Update() override {
        for (int i : *joystickInputFilter) {
            // All joysticks share the same two transforms, so with several of them the last one in
            // the filter decides what is seen.
            Show(joystickInputFilter->Get1(i));
        }
        for (int i : *slideInputFilter) {
            Show(slideInputFilter->Get1(i));
        }
        for (int i : *swipeEventFilter) {
            // With several events the last one visited sets the text; with none the text stays as
            // it was.
            swipeText->text = NameOf(swipeEventFilter->Get1(i).direction);
        }
    }

private:
    void Show(const JoystickInputComp& joystick) {
        if (joystick.inputStarted) {
            // Axis::Up serves as a position here, so the player is raised while the joystick is
            // held. A knob pushed to the right has an inputAngle of 90, which becomes the yaw.
            playerTransform->SetPose(Axis::Up, Euler(0.0f, joystick.inputAngle, 0.0f));
            sensitivityIndicatorTransform->SetPosition(OnGround(joystick.inputDirection));
        } else {
            // Only the position is reset; the player keeps the yaw it had when last held.
            playerTransform->SetPosition({});
            sensitivityIndicatorTransform->SetPosition({});
        }
    }

    void Show(const SlideInputComp& slide) {
        // The test is needed because deltaMovement keeps its last value after a release, and the
        // object would otherwise go on moving.
        if (slide.isInputStarted) {
            slideTransform->SetPosition(slideTransform->Position() + OnGround(slide.deltaMovement));
        }
    }

    Injected<Filter<JoystickInputComp>> joystickInputFilter{this};
    Injected<Filter<SlideInputComp>> slideInputFilter{this};
    Injected<Filter<SwipeEventComp>> swipeEventFilter{this};
};

// TestSystem dereferences all four references without a test, hence NotNull on each.
void InputTestController::Describe(Fields& fields) {
    // Each shows one kind of input.
    fields("playerTransform", playerTransform).NotNull();
    fields("sensitivityIndicatorTransform", sensitivityIndicatorTransform).NotNull();
    fields("slideTransform", slideTransform).NotNull();
    fields("swipeText", swipeText).NotNull();
}

void InputTestController::OnCreate() {
    constexpr int Group = 0;
    systemManager.AddSystem<LevelLoadingSystem>(Group);
    // The joystick, swipe and slide systems take their press and release flags from RawInputComp,
    // so this one goes in ahead of them.
    systemManager.AddSystem<RawInputSystem>(Group);
    systemManager.AddSystem<JoystickInputSystem>(Group);
    systemManager.AddSystem<SwipeInputSystem>(Group);
    systemManager.AddSystem<SlideInputSystem>(Group);

    TestSystem& display = systemManager.AddSystem<TestSystem>(Group);
    display.playerTransform = playerTransform;
    display.sensitivityIndicatorTransform = sensitivityIndicatorTransform;
    display.slideTransform = slideTransform;
    display.swipeText = swipeText;

    // Must precede the first Update: in this pass the joystick and slide systems create their
    // entities, and the slide and swipe systems fetch the dpi that they divide by.
    systemManager.Awake();
}
