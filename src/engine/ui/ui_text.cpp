/*
 * Exposes the text with its style, and charges its characters to the scene budget.
 */
#include "engine/ui/ui_text.h"

#include "engine/scene/fields.h"

namespace Engine {

void UiText::Describe(Fields& fields) {
    fields("text", text);
    style.Describe(fields);
}

void UiText::Spend(SceneBudget& budget) const {
    SpendCharacters(text, budget);
}

} // namespace Engine
