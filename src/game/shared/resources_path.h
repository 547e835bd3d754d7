#pragma once

#include <string_view>

/// The named resources, in assets/resources.
namespace ResourcesPath {

inline constexpr std::string_view LoadingPopup = "LoadingPopup";
inline constexpr std::string_view DefLevelList = "DefLevelList";

} // namespace ResourcesPath
