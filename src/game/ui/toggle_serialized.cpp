/*
 * Describes an authored switch and copies its references, colours and sprites into a ToggleComp,
 * the state that play works on. Describe asks for a ButtonSerialized as the source of clicks and
 * for a TakesToggleChanges component to receive the result.
 */
#include "game/ui/toggle_serialized.h"

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/button_serialized.h"

namespace VemorGame::UI {

void ToggleSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    // Each flip moves the knob along its container and colours the bar and the knob.
    fields("knob", knob).NotNull();
    fields("knobContainer", knobContainer).NotNull();
    fields("barImage", barImage).NotNull().Active();
    fields("barActiveColor", barActiveColor);
    fields("barInactiveColor", barInactiveColor);
    fields("knobImage", knobImage).NotNull().Active();
    // The sprites carry no NotNull, unlike the references, so one left unset reaches ToggleComp
    // unset.
    fields("knobActiveSprite", knobActiveSprite);
    fields("knobInactiveSprite", knobInactiveSprite);
    fields.Beside<ButtonSerialized>(); // by whose click it flips
    fields.HandsOnTo<TakesToggleChanges>("component that takes the toggle's changes",
                                         ", to which this ToggleSerialized gives them");
}

void ToggleSerialized::AddComponent(Entity entity, World&) {
    // Starts as on, matching the authored look, whatever the stored setting is. GameUISystem
    // clicks a toggle that differs from its setting, so a stored off is reached by a flip.
    entity.AddComponent<ToggleComp>() = {
        .enabled = true,
        .knob = knob,
        .knobContainer = knobContainer,
        .barImage = barImage,
        .barActiveColor = barActiveColor,
        .barInactiveColor = barInactiveColor,
        .knobImage = knobImage,
        .knobActiveSprite = knobActiveSprite,
        .knobInactiveSprite = knobInactiveSprite,
    };
}

} // namespace VemorGame::UI
