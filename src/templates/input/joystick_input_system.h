/*
 * Declares the system that applies each raw input to each joystick entity through UpdateKnob,
 * which passes the work on to Press, Release and Drag. These are static because their state lives
 * in the component and its JoystickMono, not in the system.
 */
#pragma once

#include "ecs/system.h"
#include "game/components/raw_input_comp.h"
#include "templates/input/input_comps.h"

#include <vector>

namespace VemorGame::Systems {

/// Works the joysticks that the scene has at the start. Register it after RawInputSystem.
class JoystickInputSystem final : public System {
public:
    static void UpdateKnob(JoystickInputComp& joystick, const RawInputComp& raw);
    static Vec2 ScreenToLocalInRectangle(const RectTransform& rectangle, const Vec3& screenPos);

    void Awake() override;
    void Update() override;

private:
    static void Press(JoystickInputComp& joystick, const RawInputComp& raw);
    static void Release(JoystickInputComp& joystick);
    static void Drag(JoystickInputComp& joystick, const RawInputComp& raw);

    Injected<Filter<RawInputComp>> rawInputFilter{this};
    Injected<Filter<JoystickInputComp>> joystickInputFilter{this};
    // Filled once in Awake; Update goes by the entities in the filter instead.
    std::vector<Ref<JoystickMono>> joystickMonos;
};

} // namespace VemorGame::Systems
