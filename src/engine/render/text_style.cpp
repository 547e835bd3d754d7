/*
 * Lists a text style's fields, gives the alignments their names, and charges text to a scene's
 * budget by CharacterCount.
 */
#include "engine/render/text_style.h"

#include "engine/core/character_count.h"
#include "engine/scene/fields.h"

namespace Engine {

// The unnamed argument only selects this overload by its type. The table is static, so the span
// outlives the call.
static std::span<const EnumName<TextAlign>> NamesOf(TextAlign) {
    static constexpr EnumName<TextAlign> names[]{
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
    return names;
}

void TextStyle::Describe(Fields& fields) {
    fields("fontSize", fontSize);
    fields("color", color);
    fields("align", align);
    fields("outlineWidth", outlineWidth);
    fields("outlineColor", outlineColor);
}

void SpendCharacters(std::string_view text, SceneBudget& budget) {
    budget.Spend(SceneCharacters, CharacterCount(text));
}

} // namespace Engine
