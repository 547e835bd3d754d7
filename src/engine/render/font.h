#pragma once

#include "engine/assets/mesh.h"
#include "engine/render/text_style.h"

#include <map>
#include <memory>
#include <string_view>

namespace Engine {

/// The game's typeface as a distance field, which stays crisp at any size. A glyph enters the
/// atlas when it is first used.
class Font {
public:
    static constexpr int AtlasSize = 1024; // pixels each way
    static constexpr int PixelsPerEm = 64;
    static constexpr int Spread = 12; // pixels from a glyph's edge to where the field ends

    /// Throws AssetError if the typeface cannot be read.
    Font();
    ~Font();

    /// Replaces `mesh` with a quad for each visible character of the UTF-8 `text`, in the xy plane.
    /// The lines are aligned in the rectangle from `min` to `max`.
    void Typeset(std::string_view text, const TextStyle& style, Vec2 min, Vec2 max, Mesh& mesh);

    /// One byte a pixel, top row first.
    const std::vector<std::uint8_t>& Atlas() const { return atlas; }
    /// Changes whenever the atlas does.
    std::size_t AtlasVersion() const { return glyphs.size(); }

    /// The field's value, from 0 to 1, at that many ems outside a glyph.
    static constexpr float FieldAt(float ems) { return 0.5f - 0.5f * ems * PixelsPerEm / Spread; }

private:
    struct Face;

    /// In ems from the pen's place on the baseline.
    struct Glyph {
        float advance = 0.0f;
        Vec2 min{};
        Vec2 max{};
        Vec2 uvAtMin{};
        Vec2 uvAtMax{};
    };

    /// Takes the first character off `text`.
    const Glyph& TakeGlyph(std::string_view& text);
    Glyph Rasterize(char32_t character);
    float WidthOf(std::string_view line);

    std::unique_ptr<Face> face;
    std::map<char32_t, Glyph> glyphs;
    std::vector<std::uint8_t> atlas;
};

} // namespace Engine
