#include "game/ui/popup_serialized.h"

#include "engine/ui/image.h"

namespace VemorGame::UI {

void PopupSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("backgroundImage", backgroundImage);
    fields("color", color);
}

void PopupSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<PopupComp>() = {backgroundImage, color};
}

void PopupButtonSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("popupPrefab", popupPrefab);
}

void PopupButtonSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<PopupButtonComp>() = {popupPrefab};
}

} // namespace VemorGame::UI
