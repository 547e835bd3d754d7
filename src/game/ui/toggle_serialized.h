#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

/// A switch, authored in its on state, with the knob anchored to the container's right edge.
class ToggleSerialized final : public SerializedComponent {
public:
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
