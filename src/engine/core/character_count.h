#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// The length in bytes of the well-formed UTF-8 character that starts at `i`, or 0 where none does:
/// past the end, or at a byte that is no character's start, an overlong form or a surrogate.
std::size_t CharacterLength(std::string_view text, std::size_t i);

/// The characters of a UTF-8 text, with each byte outside well-formed UTF-8 as one, as a message
/// shows it.
std::size_t CharacterCount(std::string_view utf8);

} // namespace Engine
