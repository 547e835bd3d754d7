#pragma once

#include <string>
#include <string_view>

namespace App {

/// As any other client of an X display may do: destroys every top window of this title there.
/// False when the display cannot be reached or holds no such window.
bool DestroyWindows(const std::string& display, std::string_view title);

} // namespace App
