#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/ui/button_serialized.h"
#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

/// A popup's root. With an AnimatorSerialized and a ButtonSerialized, a click closes the popup.
class PopupSerialized final : public SerializedComponent, public TakesClicks {
public:
    Ref<Image> backgroundImage;
    Color color;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

class PopupButtonSerialized final : public SerializedComponent, public TakesClicks {
public:
    Template popupPrefab;

    void Describe(Fields& fields) override;
    std::optional<std::size_t> TimesPlaced(Template placed) const override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::UI
