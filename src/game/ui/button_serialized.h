#pragma once

#include "bridge/binding/serialized_component.h"
#include "engine/ui/button.h"
#include "game/names.h"

namespace VemorGame::UI {

/// Turns a click on any of its buttons into a ButtonClickedComp on its entity.
class ButtonSerialized final : public SerializedComponent {
public:
    std::vector<Ref<Button>> buttons; // those on its own object, unless given
    Entity buttonEntity;

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void OnDestroy() override { Unsubscribe(); }
    void AddComponent(Entity entity, World& world) override;

    /// Stops listening once the entity is dead or has lost its ButtonComp.
    void OnButtonClicked();

private:
    struct Subscription {
        Ref<Button> button;
        ListenerId listener;
    };

    void Unsubscribe();

    std::vector<Subscription> subscriptions;
};

} // namespace VemorGame::UI
