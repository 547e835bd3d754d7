/*
 * Queues pictures and labels in one list, with the characters of all labels packed end to end in a
 * single string.
 */
#include "engine/render/overlay.h"

namespace Engine {

void Overlay::AddPicture(const Area& area, const Asset<Sprite>& sprite, Color color,
                         float borderScale) {
    if (color.a > 0.0f) {
        items.emplace_back(Picture{area, sprite, color, borderScale});
    }
}

void Overlay::AddText(const Area& area, std::string_view text, const TextStyle& style) {
    // The start must be read before the text is appended: "de" after "abc" gets start 3, length 2.
    items.emplace_back(Label{area, style, characters.size(), text.size()});
    characters += text;
}

std::string_view Overlay::TextOf(const Label& label) const {
    return std::string_view(characters).substr(label.start, label.length);
}

void Overlay::Clear() {
    items.clear();
    characters.clear();
}

} // namespace Engine
