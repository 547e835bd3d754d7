/*
 * Turns values of many types into text and logs them as one line. Log passes each argument to
 * TextOf, which picks its branch at compile time. The order of the branches matters, as the first
 * that fits a type wins. A missing value comes back as no text at all, which Log can tell from an
 * empty one.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/math/vector.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace VemorLib::DebugUtils::VemDebug {

/// Nothing for a null pointer and for a null or expired handle.
template <class T>
std::optional<std::string> TextOf(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        // Tested before other pointers, which are followed: a C string would otherwise shrink to
        // its first character.
        return value ? std::optional<std::string>(value) : std::nullopt;
    } else if constexpr (std::is_pointer_v<T> || requires { typename T::Target; }) {
        // Follows the pointer or handle and starts over with the target, so a pointer to a pointer
        // works too.
        return value ? TextOf(*value) : std::nullopt;
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.Name(); }) {
        return std::string(value.Name());
    } else if constexpr (std::is_same_v<T, Engine::Vec2>) {
        return fmt::format("({}, {})", value.x, value.y);
    } else if constexpr (std::is_same_v<T, Engine::Vec3>) {
        return fmt::format("({}, {}, {})", value.x, value.y, value.z);
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        // For a polymorphic type, typeid gives the class of the actual object, not that of the
        // reference.
        return Engine::TypeName(typeid(value));
    }
}

/// One line of the arguments' texts, joined with ", ". It is empty if the first one is missing.
void Log(const auto&... args) {
    const std::vector<std::optional<std::string>> texts{TextOf(args)...};
    std::string line;
    // The size is tested first, so front() is not reached without arguments. The values 1, null
    // and 3 give "1, , 3", while null and 3 still log a line, an empty one.
    for (std::size_t i = 0; i < texts.size() && texts.front(); ++i) {
        line.append(i == 0 ? "" : ", ").append(texts[i].value_or(""));
    }
    Engine::Log::Info(line);
}

} // namespace VemorLib::DebugUtils::VemDebug
