#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The keys that the game listens to, by their place on the keyboard.
enum class Key { Space, Digit1, Digit2, W, A, S, D };

inline constexpr int KeyCount = static_cast<int>(Key::D) + 1;

/// The key with that label ("Space", "1"), in any case.
std::optional<Key> FindKey(std::string_view label);

} // namespace Engine
