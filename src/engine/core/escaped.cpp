#include "engine/core/escaped.h"

#include "engine/core/character_count.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr unsigned char Delete = 0x7f;
constexpr unsigned char FirstNonAscii = 0x80;

/// Characters past ASCII that a terminal obeys, or that make the rest of a line read otherwise
/// than it says: a right-to-left override shows "txt.exe" as "exe.txt".
struct CharacterRange {
    char32_t first, last;
};
constexpr CharacterRange EscapedCharacters[] = {
    {0x0080, 0x009f}, // C1
    {0x061c, 0x061c}, // the Arabic letter mark
    {0x200e, 0x200f}, // the left-to-right and right-to-left marks
    {0x2028, 0x202e}, // the line and paragraph separators; embeddings, their end and overrides
    {0x2066, 0x2069}, // isolates and their end
};

enum class Keep { Nothing, LayoutAndBackslashes };

bool IsKept(char byte, Keep keep) {
    return keep == Keep::LayoutAndBackslashes && (byte == '\t' || byte == '\n' || byte == '\\');
}

/// Of a well-formed character of UTF-8.
char32_t CodePoint(std::string_view character) {
    constexpr unsigned char LeadBits[] = {0, 0x7f, 0x1f, 0x0f, 0x07}; // by the character's length
    constexpr unsigned char ContinuationBits = 0x3f;
    constexpr int ContinuationShift = 6;
    char32_t point = static_cast<unsigned char>(character[0]) & LeadBits[character.size()];
    for (const char byte : character.substr(1)) {
        point =
            (point << ContinuationShift) | (static_cast<unsigned char>(byte) & ContinuationBits);
    }
    return point;
}

bool IsEscapedCharacter(std::string_view character) {
    const char32_t point = CodePoint(character);
    return std::ranges::any_of(EscapedCharacters, [point](const CharacterRange& range) {
        return point >= range.first && point <= range.last;
    });
}

void AppendBytes(std::string& result, std::string_view bytes) {
    for (const char byte : bytes) {
        result += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    }
}

std::string Escape(std::string_view text, Keep keep) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (IsKept(text[i], keep)) {
            result += text[i];
        } else if (byte < ' ' || byte == Delete) {
            AppendBytes(result, text.substr(i, 1));
        } else if (text[i] == '\\') {
            result += "\\\\";
        } else if (byte < FirstNonAscii) {
            result += text[i];
        } else if (const std::size_t length = CharacterLength(text, i); length == 0) {
            AppendBytes(result, text.substr(i, 1)); // a lone byte, which some terminals obey
        } else {
            const std::string_view character = text.substr(i, length);
            if (IsEscapedCharacter(character)) {
                AppendBytes(result, character);
            } else {
                result += character;
            }
            i += length - 1;
        }
    }
    return result;
}

} // namespace

std::string Escaped(std::string_view text) {
    return Escape(text, Keep::Nothing);
}

std::string ControlsEscaped(std::string_view line) {
    return Escape(line, Keep::LayoutAndBackslashes);
}

} // namespace Engine
