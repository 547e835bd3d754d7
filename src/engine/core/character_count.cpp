#include "engine/core/character_count.h"

#include <algorithm>

namespace Engine {

std::size_t CharacterCount(std::string_view utf8) {
    constexpr unsigned char ContinuationMask = 0xc0;
    constexpr unsigned char Continuation = 0x80;
    return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char each) {
        return (static_cast<unsigned char>(each) & ContinuationMask) != Continuation;
    }));
}

} // namespace Engine
