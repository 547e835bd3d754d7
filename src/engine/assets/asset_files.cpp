/*
 * Reads whole files below one root folder. Has and Read both pass a path through Normalize before
 * they touch the disk, so a path that leads out throws from either.
 */
#include "engine/assets/asset_files.h"

#include "engine/core/escaped.h"
#include "engine/scene/asset.h"

#include <fmt/core.h>

#include <fstream>

namespace Engine {

std::string AssetFiles::Normalize(std::string_view path) {
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    // "a/./b/../c.json" has become "a/c.json" and passes; "a/../../b" has become "../b" and does
    // not. The test for empty must come before begin() is read.
    if (normal.empty() || normal.has_root_path() || *normal.begin() == ".." ||
        path.find('\0') != path.npos) {
        throw AssetError(
            fmt::format("\"{}\" is not a path inside the assets folder", Escaped(path)));
    }
    return normal.generic_string();
}

bool AssetFiles::Has(std::string_view path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(root / Normalize(path), ignored);
}

std::string AssetFiles::Read(std::string_view path) const {
    if (!Has(path)) {
        throw AssetError(fmt::format("{}: no such file", Escaped(path)));
    }
    std::ifstream file(root / Normalize(path), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size > static_cast<std::streamoff>(MaxFileSize)) {
        throw AssetError(fmt::format("{}: the file is too large", Escaped(path)));
    }
    // A stream that failed to open gives a size of -1, which passes the test above. Taking 0 keeps
    // that from turning into a huge length, and the read below then fails.
    std::string bytes(file ? static_cast<std::size_t>(size) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(fmt::format("{}: the file cannot be read", Escaped(path)));
    }
    return bytes;
}

} // namespace Engine
