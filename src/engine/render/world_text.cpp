/*
 * Puts itself on the draw list by pointer, without copying its text, and charges that text to the
 * scene's budget.
 */
#include "engine/render/world_text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace Engine {

void WorldText::Submit(DrawList& list) {
    list.texts.push_back(this);
}

void WorldText::Describe(Fields& fields) {
    fields("text", text);
    style.Describe(fields);
}

void WorldText::Spend(SceneBudget& budget) const {
    SpendCharacters(text, budget);
}

} // namespace Engine
