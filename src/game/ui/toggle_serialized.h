#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/ui/button_serialized.h"
#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

/// What an authoring component takes on when it takes the changes of a ToggleSerialized beside it,
/// as the sound's switch stores the setting. Nothing else hears a toggle, so each needs one.
class TakesToggleChanges {
public:
    virtual ~TakesToggleChanges() = default;
};

/// A switch, authored in its on state, with the knob anchored to the container's right edge. It
/// flips at each click, and tells the TakesToggleChanges beside it.
class ToggleSerialized final : public SerializedComponent, public TakesClicks {
public:
    using Taker = TakesToggleChanges;

    Ref<RectTransform> knob;
    Ref<RectTransform> knobContainer;
    Ref<Image> barImage;
    Color barActiveColor;
    Color barInactiveColor;
    Ref<Image> knobImage;
    Asset<Sprite> knobActiveSprite;
    Asset<Sprite> knobInactiveSprite;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::UI
