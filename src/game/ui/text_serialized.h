#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

/// Only the first of its three fields that is set counts.
class TextSerialized final : public SerializedComponent {
public:
    Ref<UiText> text;
    Ref<WorldText> crispText;
    Ref<UiText> crispUIText;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::UI
