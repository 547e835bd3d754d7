#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"
#include "game/names.h"

namespace VemorGame::Mono {

/// The parts of an on-screen joystick. JoystickInputSystem moves them.
class JoystickMono final : public Behaviour {
public:
    enum class JoystickType {
        Static,
        Dynamic,           // appears where the finger lands
        DynamicAndFloating // and is then dragged along by it
    };

    // Each is a child of the one before: the area, the base and the knob.
    Ref<RectTransform> knobContainerContainer;
    Ref<RectTransform> knobContainer;
    Ref<RectTransform> knob;
    JoystickType joystickType = JoystickType::Static;

    void Describe(Fields& fields) override;
};

std::span<const EnumName<JoystickMono::JoystickType>> NamesOf(JoystickMono::JoystickType);

} // namespace VemorGame::Mono
