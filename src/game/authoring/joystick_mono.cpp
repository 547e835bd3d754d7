/*
 * Declares the joystick's fields to the scene's field reader and gives the spelling of each
 * joystick type there.
 */
#include "game/authoring/joystick_mono.h"

namespace VemorGame::Mono {

void JoystickMono::Describe(Fields& fields) {
    // The joystick's system shows, places and moves each of these.
    fields("knobContainerContainer", knobContainerContainer).NotNull();
    fields("knobContainer", knobContainer).NotNull();
    fields("knob", knob).NotNull();
    fields("joystickType", joystickType);
}

std::span<const EnumName<JoystickMono::JoystickType>> NamesOf(JoystickMono::JoystickType) {
    using enum JoystickMono::JoystickType;
    // Static, because the returned span only points at the array, which must outlive the call. A
    // new enumerator needs its entry here.
    static constexpr EnumName<JoystickMono::JoystickType> names[] = {
        {"Static", Static}, {"Dynamic", Dynamic}, {"DynamicAndFloating", DynamicAndFloating}};
    return names;
}

} // namespace VemorGame::Mono
