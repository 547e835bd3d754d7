#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// The characters of a UTF-8 text: its bytes but those that continue a character.
std::size_t CharacterCount(std::string_view utf8);

} // namespace Engine
