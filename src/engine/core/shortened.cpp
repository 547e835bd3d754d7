#include "engine/core/shortened.h"

namespace Engine {
namespace {

bool ContinuesACharacter(char byte) {
    constexpr unsigned char Mask = 0b1100'0000;
    constexpr unsigned char Continuation = 0b1000'0000;
    return (static_cast<unsigned char>(byte) & Mask) == Continuation;
}

} // namespace

std::string Shortened(std::string_view text, std::size_t maxLength) {
    constexpr std::string_view Gap = " ... ";
    if (text.size() <= maxLength) {
        return std::string(text);
    }
    const std::size_t kept = maxLength > Gap.size() ? maxLength - Gap.size() : 0;
    std::size_t headEnd = kept - kept / 3;
    while (headEnd > 0 && ContinuesACharacter(text[headEnd])) {
        --headEnd;
    }
    std::size_t tailStart = text.size() - kept / 3;
    while (tailStart < text.size() && ContinuesACharacter(text[tailStart])) {
        ++tailStart;
    }
    std::string result(text.substr(0, headEnd));
    result += Gap;
    result += text.substr(tailStart);
    return result;
}

} // namespace Engine
