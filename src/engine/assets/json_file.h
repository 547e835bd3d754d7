#pragma once

// Private to engine/assets.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::json;

/// How deep values, objects and a model's nodes may nest. The code that walks them is recursive.
inline constexpr int MaxNesting = 128;

struct JsonFile {
    std::string path;
    Json content;
    std::size_t size = 0; // bytes of text

    /// Comments are allowed. Throws AssetError.
    static JsonFile Parse(std::string path, std::string_view text);
};

} // namespace Engine
