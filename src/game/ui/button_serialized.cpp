/*
 * Listens to its buttons from the moment it is converted and marks the entity with
 * ButtonClickedComp on a click. The subscriptions last until the object is destroyed, is converted
 * again, or is clicked when its entity no longer takes clicks.
 */
#include "game/ui/button_serialized.h"

#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

void ButtonSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    // Each conversion listens to each, so one at least must hear clicks.
    fields("buttons", buttons).NotNull().NotEmpty().Active();
    fields.HandsOnTo<TakesClicks>("component that takes the button's clicks",
                                  ", to which this ButtonSerialized gives them");
}

void ButtonSerialized::OnValidate() {
    if (buttons.empty()) {
        buttons = Owner().GetComponents<Button>();
    }
}

void ButtonSerialized::AddComponent(Entity entity, World&) {
    Unsubscribe(); // a pooled view is converted more than once
    buttonEntity = entity;
    for (Ref<Button> button : buttons) {
        // The listener holds `this`, so it must come off before this object goes. Removing it
        // takes both the button and the id.
        subscriptions.push_back({button, button->clicked.Add([this] { OnButtonClicked(); })});
    }
    entity.AddComponent<ButtonComp>();
}

void ButtonSerialized::OnButtonClicked() {
    if (buttonEntity.IsAlive() && buttonEntity.HasComponent<ButtonComp>()) {
        buttonEntity.AddComponent<ButtonClickedComp>();
    } else {
        Unsubscribe();
    }
}

void ButtonSerialized::Unsubscribe() {
    for (const auto& [button, listener] : subscriptions) {
        // A button may have been destroyed before this component.
        if (button) {
            button->clicked.Remove(listener);
        }
    }
    subscriptions.clear();
}

} // namespace VemorGame::UI
