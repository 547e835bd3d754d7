/*
 * Lays out UTF-8 text as quads over an atlas of distance fields that fills on demand. Typeset
 * measures each line through WidthOf and then walks it again to place its quads; both go through
 * TakeGlyph, which rasterizes a character at its first use and remembers the result. Glyph sizes
 * are kept in ems, so one atlas entry serves any font size.
 */
#include "engine/render/font.h"

#include "engine/render/embedded.h"
#include "engine/render/quad.h"
#include "engine/scene/asset.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <stb_rect_pack.h>

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

constexpr float LineHeight = 1.2f; // ems
constexpr float CapitalHeight = 0.7f;
constexpr float UnitsPerPixel = 64.0f; // FreeType counts in 26.6 fixed point
constexpr int GlyphGap = 1;            // pixels

/// A malformed sequence gives some wrong character, and never reads past the end.
char32_t TakeCharacter(std::string_view& text) {
    // `text` must not be empty here, since the first byte is taken without a check.
    const auto takeByte = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = takeByte();
    // The leading ones of the first byte give the length, and 0 means plain ASCII. For the bytes
    // C3 A9 the length is 2, the mask 1F leaves 3, and 3 << 6 | 29 makes E9, which is é.
    const int length = std::countl_one(lead);
    char32_t character = lead & 0x7fu >> length;
    for (int i = 1; i < length && !text.empty(); ++i) {
        character = character << 6 | (takeByte() & 0x3fu);
    }
    return character;
}

float AlignmentFraction(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

} // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); } // closes the typeface too

    FT_Library library = nullptr;
    FT_Face typeface = nullptr;
    stbrp_context packer{};
    // The packer keeps a pointer into this array, so a Face must stay where it was made.
    std::array<stbrp_node, AtlasSize> packerNodes{};
};

Font::Font() : face(std::make_unique<Face>()), atlas(AtlasSize * AtlasSize) {
    const auto* file = reinterpret_cast<const FT_Byte*>(Embedded::FontFile.data());
    const auto fileSize = static_cast<FT_Long>(Embedded::FontFile.size());
    // Goes to "bsdf", the FreeType module that makes fields from bitmaps; the one that works from
    // outlines is a separate module. It takes the value by pointer.
    const FT_Int spread = Spread;
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_Property_Set(face->library, "bsdf", "spread", &spread) != 0 ||
        FT_New_Memory_Face(face->library, file, fileSize, 0, &face->typeface) != 0 ||
        FT_Set_Pixel_Sizes(face->typeface, 0, PixelsPerEm) != 0) {
        throw AssetError("cannot read the font");
    }
    // With a node for each pixel of width, the packer need not round widths up.
    stbrp_init_target(&face->packer, AtlasSize, AtlasSize, face->packerNodes.data(), AtlasSize);
}

Font::~Font() = default;

void Font::Typeset(std::string_view text, const TextStyle& style, Vec2 min, Vec2 max, Mesh& mesh) {
    ClearGeometry(mesh);
    const float em = style.fontSize;
    const auto lineBreaks = static_cast<float>(std::ranges::count(text, '\n'));
    // The first baseline, which centers the block from the last baseline to the top of the first
    // line's capitals. One line of 10 units in a height of 0 to 10 starts at (10 - 7) / 2 = 1.5,
    // and its capitals end at 8.5.
    Vec2 pen{0.0f, (min.y + max.y + (lineBreaks * LineHeight - CapitalHeight) * em) * 0.5f};

    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // Skips the line break as well; the last line may have none, hence the limit.
        text.remove_prefix(std::min(line.size() + 1, text.size()));

        pen.x = Lerp(min.x, max.x - WidthOf(line) * em, AlignmentFraction(style.align));
        while (!line.empty()) {
            const Glyph& glyph = TakeGlyph(line);
            // Blank glyphs, such as a space, still move the pen below.
            if (glyph.min != glyph.max) {
                AddQuad(mesh, pen + glyph.min * em, pen + glyph.max * em, glyph.uvAtMin,
                        glyph.uvAtMax);
            }
            pen.x += glyph.advance * em;
        }
        pen.y -= LineHeight * em;
    }
}

const Font::Glyph& Font::TakeGlyph(std::string_view& text) {
    const char32_t character = TakeCharacter(text);
    const auto [entry, isNew] = glyphs.try_emplace(character);
    // A failed glyph is stored too, so it is not tried again.
    if (isNew) {
        entry->second = Rasterize(character);
    }
    return entry->second;
}

// The field is made from a rendered bitmap: made from the outline, it would show seams wherever
// the strokes of a letter overlap. A glyph that fails, or finds the atlas full, stays blank.
Font::Glyph Font::Rasterize(char32_t character) {
    if (FT_Load_Char(face->typeface, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->typeface->glyph;
    const FT_Bitmap& field = slot->bitmap;
    // An advance of 2560 is 40 pixels, or 0.625 em.
    const float advance = static_cast<float>(slot->advance.x) / (UnitsPerPixel * PixelsPerEm);
    // `field` refers to the slot's own bitmap, so after this call it describes the distance field,
    // which is larger than the letter by the spread.
    if (field.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {advance};
    }

    const glm::ivec2 size(field.width, field.rows);
    stbrp_rect place{};
    place.w = size.x + GlyphGap;
    place.h = size.y + GlyphGap;
    if (!stbrp_pack_rects(&face->packer, &place, 1)) {
        return {advance};
    }
    for (int row = 0; row < size.y; ++row) {
        // Rows are `pitch` bytes apart in the source, which may be more than their width.
        std::copy_n(field.buffer + row * field.pitch, size.x,
                    atlas.begin() + (place.y + row) * AtlasSize + place.x);
    }
    // The bitmap's rows run downwards while the quad's y runs upwards, so the quad's lower corner
    // takes the larger v.
    return {advance, Vec2(slot->bitmap_left, slot->bitmap_top - size.y) / float{PixelsPerEm},
            Vec2(slot->bitmap_left + size.x, slot->bitmap_top) / float{PixelsPerEm},
            Vec2(place.x, place.y + size.y) / float{AtlasSize},
            Vec2(place.x + size.x, place.y) / float{AtlasSize}};
}

float Font::WidthOf(std::string_view line) {
    float width = 0.0f;
    while (!line.empty()) {
        width += TakeGlyph(line).advance;
    }
    return width;
}

} // namespace Engine
