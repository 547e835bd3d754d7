/*
 * Parses JSON text into a JsonFile and reports parse failures as AssetErrors that start with the
 * escaped path. Nesting is checked once the value is built, so that recursive code can rely on the
 * limit afterwards.
 */
#include "engine/assets/json_file.h"

#include "engine/core/escaped.h"
#include "engine/scene/asset.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

// Gives up at the limit rather than measuring the full depth. With depth 1, [1] passes but [[1]]
// does not, as the inner list is reached with depth 0.
bool NestsDeeperThan(const Json& value, int depth) {
    const auto isTooDeep = [depth](const Json& inner) { return NestsDeeperThan(inner, depth - 1); };
    return value.is_structured() &&
           (depth == 0 || std::any_of(value.begin(), value.end(), isTooDeep));
}

// The library's messages open with a bracketed error name, which is cut off here. A message
// without one stays whole.
std::string_view WithoutErrorCode(std::string_view message) {
    constexpr std::string_view CodeEnd = "] ";
    const std::size_t end = message.find(CodeEnd);
    return end == message.npos ? message : message.substr(end + CodeEnd.size());
}

} // namespace

JsonFile JsonFile::Parse(std::string path, std::string_view text) {
    JsonFile file{.path = std::move(path), .size = text.size()};
    try {
        file.content =
            Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& failure) {
        throw AssetError(
            fmt::format("{}: {}", Escaped(file.path), WithoutErrorCode(failure.what())));
    }
    if (NestsDeeperThan(file.content, MaxNesting)) {
        throw AssetError(
            fmt::format("{}: values nest more than {} deep", Escaped(file.path), MaxNesting));
    }
    return file;
}

} // namespace Engine
