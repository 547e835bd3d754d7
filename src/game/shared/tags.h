/*
 * Gives the tag strings one spelling each, so that a mistyped constant fails to compile where a
 * mistyped literal would simply match nothing.
 */
#pragma once

#include <string_view>

namespace Tags {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";

} // namespace Tags
