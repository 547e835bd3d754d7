#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` if it has at most `maxLength` bytes, else its start and end with " ... " between them, in
/// `maxLength` bytes at most. Characters of UTF-8 stay whole.
std::string Shortened(std::string_view text, std::size_t maxLength);

} // namespace Engine
