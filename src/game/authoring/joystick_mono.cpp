#include "game/authoring/joystick_mono.h"

namespace VemorGame::Mono {

void JoystickMono::Describe(Fields& fields) {
    fields("knobContainerContainer", knobContainerContainer);
    fields("knobContainer", knobContainer);
    fields("knob", knob);
    fields("joystickType", joystickType);
}

std::span<const EnumName<JoystickMono::JoystickType>> NamesOf(JoystickMono::JoystickType) {
    using enum JoystickMono::JoystickType;
    static constexpr EnumName<JoystickMono::JoystickType> names[] = {
        {"Static", Static}, {"Dynamic", Dynamic}, {"DynamicAndFloating", DynamicAndFloating}};
    return names;
}

} // namespace VemorGame::Mono
