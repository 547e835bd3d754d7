/*
 * Cuts the middle out of a long text, keeping about two thirds of the room for the start and one
 * third for the end. Both cuts move only towards the gap, so keeping characters and escapes whole
 * never lengthens the result.
 */
#include "engine/core/shortened.h"

namespace Engine {
namespace {

bool ContinuesACharacter(char byte) {
    constexpr unsigned char Mask = 0b1100'0000;
    constexpr unsigned char Continuation = 0b1000'0000;
    return (static_cast<unsigned char>(byte) & Mask) == Continuation;
}

// Lower case only, as Escaped writes its digits.
bool IsHexDigit(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f');
}

/// Where the escape `\xNN` that holds the byte at `at` starts, if one does: a cut there never
/// splits one.
std::size_t EscapeStart(std::string_view text, std::size_t at) {
    constexpr std::size_t EscapeLength = 4;
    // A cut can fall on the second, third or fourth byte of an escape, hence one to three steps
    // back. With an escape at 10 to 13 and a cut at 12, the second step finds it and gives 10.
    for (std::size_t back = 1; back < EscapeLength && back <= at; ++back) {
        const std::string_view candidate = text.substr(at - back, EscapeLength);
        if (candidate.size() == EscapeLength && candidate.starts_with("\\x") &&
            IsHexDigit(candidate[2]) && IsHexDigit(candidate[3])) {
            return at - back;
        }
    }
    return at;
}

} // namespace

std::string Shortened(std::string_view text, std::size_t maxLength) {
    constexpr std::string_view Gap = " ... ";
    if (text.size() <= maxLength) {
        return std::string(text);
    }
    // For a limit of 2000 this keeps 1995 bytes: 1330 at the start and 665 at the end.
    const std::size_t kept = maxLength > Gap.size() ? maxLength - Gap.size() : 0;
    std::size_t headEnd = EscapeStart(text, kept - kept / 3);
    while (headEnd > 0 && ContinuesACharacter(text[headEnd])) {
        --headEnd;
    }
    std::size_t tailStart = text.size() - kept / 3;
    // The tail skips the whole escape, where the head stops before it.
    if (const std::size_t escape = EscapeStart(text, tailStart); escape < tailStart) {
        tailStart = escape + std::string_view("\\x00").size();
    }
    while (tailStart < text.size() && ContinuesACharacter(text[tailStart])) {
        ++tailStart;
    }
    std::string result(text.substr(0, headEnd));
    result += Gap;
    result += text.substr(tailStart);
    return result;
}

} // namespace Engine
