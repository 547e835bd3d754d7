#include "game/ui/popup_serialized.h"

#include "bridge/authoring/animator_serialized.h"
#include "bridge/binding/game_object_entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ui/button_serialized.h"

namespace VemorGame::UI {

void PopupSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("backgroundImage", backgroundImage);
    fields("color", color);
    // A click on its own buttons closes it by its animator.
    fields.Beside<ButtonSerialized>();
    fields.Beside<AnimatorSerialized>();
}

void PopupSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<PopupComp>() = {backgroundImage, color};
}

void PopupButtonSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    // The popup opens and closes through its root's entity: its popup and its animator.
    fields("popupPrefab", popupPrefab)
        .NotNull()
        .Holding<GameObjectEntity>()
        .Holding<PopupSerialized>()
        .Holding<AnimatorSerialized>()
        .Holding<Canvas>() // by which it is drawn and clicked, above the level
        .Lasting();
    fields.Beside<ButtonSerialized>(); // by whose click it opens
}

std::optional<std::size_t> PopupButtonSerialized::TimesPlaced(Template) const {
    return 1; // a click places a new copy only once the one before is destroyed
}

void PopupButtonSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<PopupButtonComp>() = {popupPrefab};
}

} // namespace VemorGame::UI
