#include "engine/core/escaped.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr unsigned char Delete = 0x7f;
// A control character of the C1 set, U+0080 to U+009F, starts with this byte in UTF-8 and goes on
// with one from the range below.
constexpr unsigned char C1Lead = 0xc2;
constexpr unsigned char C1First = 0x80;
constexpr unsigned char C1Last = 0x9f;

enum class Keep { Nothing, LayoutAndBackslashes };

bool IsKept(char byte, Keep keep) {
    return keep == Keep::LayoutAndBackslashes && (byte == '\t' || byte == '\n' || byte == '\\');
}

void AppendByte(std::string& result, char byte) {
    result += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
}

std::string Escape(std::string_view text, Keep keep) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool startsC1 = byte == C1Lead && i + 1 < text.size() &&
                              static_cast<unsigned char>(text[i + 1]) >= C1First &&
                              static_cast<unsigned char>(text[i + 1]) <= C1Last;
        if (IsKept(text[i], keep)) {
            result += text[i];
        } else if (byte < ' ' || byte == Delete) {
            AppendByte(result, text[i]);
        } else if (startsC1) {
            AppendByte(result, text[i]);
            AppendByte(result, text[++i]);
        } else if (text[i] == '\\') {
            result += "\\\\";
        } else {
            result += text[i];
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
