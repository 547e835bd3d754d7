/*
 * Declares the authored text fields and turns the one in use into its runtime component. Describe
 * lists the three references and ties them to a WritesText component, and AddComponent picks the
 * component by which reference is set.
 */
#include "game/ui/text_serialized.h"

#include "engine/render/world_text.h"
#include "engine/ui/ui_text.h"

namespace VemorGame::UI {

void TextSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    // What play writes there is to be seen.
    fields("text", text).Active();
    fields("crispText", crispText).Active();
    fields("crispUIText", crispUIText).Active();
    fields.OneOf({"text", "crispText", "crispUIText"});
    fields.HandsOnTo<WritesText>("component that writes the text",
                                 ", which writes in the text of this TextSerialized");
}

void TextSerialized::AddComponent(Entity entity, World&) {
    if (text) {
        entity.AddComponent<TextComp>() = {text};
    } else if (crispText) {
        entity.AddComponent<CrispTextComp>() = {crispText};
    } else {
        // With both other references unset, this one is taken without a test of its own, relying
        // on the OneOf in Describe.
        entity.AddComponent<CrispTextUIComp>() = {crispUIText};
    }
}

} // namespace VemorGame::UI
