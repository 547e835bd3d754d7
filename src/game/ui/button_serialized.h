#pragma once

#include "bridge/binding/serialized_component.h"
#include "engine/ui/button.h"
#include "game/names.h"

namespace VemorGame::UI {

/// What an authoring component takes on when it takes the clicks that a ButtonSerialized beside it
/// gives their entity, as a popup's button opens the popup. Nothing else hears a button, so each
/// needs one.
class TakesClicks {
public:
    virtual ~TakesClicks() = default;
};

/// Turns a click on any of its buttons into a ButtonClickedComp on its entity, for the TakesClicks
/// beside it.
class ButtonSerialized final : public SerializedComponent {
public:
    using Taker = TakesClicks;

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
