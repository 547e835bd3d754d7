#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_budget.h"

#include <string_view>

namespace Engine {

class Fields;

/// The characters of all texts of a scene, at about 210 bytes each once drawn.
inline constexpr SceneCost SceneCharacters{"characters of text", 100'000};

/// For the Spend of a component that draws `text`.
void SpendCharacters(std::string_view text, SceneBudget& budget);

enum class TextAlign { Left, Center, Right };

/// How a text looks. Its lines end at '\n', and as a block are centred from top to bottom.
struct TextStyle {
    static constexpr float MaxOutlineWidth = 0.15f;

    float fontSize = 1.0f; // the em, in the units of whatever holds the text
    Color color = Colors::White;
    TextAlign align = TextAlign::Center;
    float outlineWidth = 0.0f; // in ems
    Color outlineColor = Colors::Black;

    /// A component that holds a style calls this from its own Describe.
    void Describe(Fields& fields);
};

} // namespace Engine
