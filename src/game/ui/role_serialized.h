#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/ui/button_serialized.h"
#include "game/ui/text_serialized.h"
#include "game/ui/toggle_serialized.h"
#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

/// Authors a component that has no fields, which play takes together with the one that `Partner`
/// authors on the same object, and so it takes what the partner gives: its `Taker`.
template <class Comp, class Partner>
class RoleSerialized : public SerializedComponent, public Partner::Taker {
public:
    void Describe(Fields& fields) override {
        SerializedComponent::Describe(fields);
        fields.Beside<Partner>();
    }
    void AddComponent(Entity entity, World&) override { entity.AddComponent<Comp>(); }
};

// A click comes through the button, the number is written in the text, and a setting is shown by
// the toggle.
class ContinueButtonSerialized final : public RoleSerialized<ContinueButtonComp, ButtonSerialized> {
};
class RestartButtonSerialized final : public RoleSerialized<RestartButtonComp, ButtonSerialized> {};
class LevelNoSerialized final : public RoleSerialized<LevelNoComp, TextSerialized> {
public:
    void Describe(Fields& fields) override {
        RoleSerialized::Describe(fields);
        // The number is written only in a text of the interface.
        fields.Beside<TextSerialized>(
            [](const Component& component) {
                const auto& text = static_cast<const TextSerialized&>(component);
                return !text.text && !text.crispText && text.crispUIText;
            },
            " whose first field that is set is crispUIText");
    }
};
class SoundToggleSerialized final : public RoleSerialized<SoundToggleComp, ToggleSerialized> {};
class VibrationToggleSerialized final
    : public RoleSerialized<VibrationToggleComp, ToggleSerialized> {};

} // namespace VemorGame::UI
