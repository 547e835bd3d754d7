#pragma once

#include <string>
#include <string_view>

/// What any other client of an X display may do to the top windows of a title there. Each call
/// is false when the display cannot be reached or holds no such window.
namespace App::XClient {

bool HasWindow(const std::string& display, std::string_view title);

/// As a window manager does when the user closes the window.
bool AskToClose(const std::string& display, std::string_view title);

bool Destroy(const std::string& display, std::string_view title);

} // namespace App::XClient
