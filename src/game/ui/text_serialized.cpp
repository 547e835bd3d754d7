#include "game/ui/text_serialized.h"

#include "engine/render/world_text.h"
#include "engine/ui/ui_text.h"

namespace VemorGame::UI {

void TextSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("text", text);
    fields("crispText", crispText);
    fields("crispUIText", crispUIText);
    fields.OneOf({"text", "crispText", "crispUIText"});
}

void TextSerialized::AddComponent(Entity entity, World&) {
    if (text) {
        entity.AddComponent<TextComp>() = {text};
    } else if (crispText) {
        entity.AddComponent<CrispTextComp>() = {crispText};
    } else {
        entity.AddComponent<CrispTextUIComp>() = {crispUIText};
    }
}

} // namespace VemorGame::UI
