#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The files under the assets folder, and no others. Failures are AssetErrors.
class AssetFiles {
public:
    static constexpr std::size_t MaxFileSize = 64 << 20; // bytes

    explicit AssetFiles(std::filesystem::path root) : root(std::move(root)) {}

    /// The one spelling of a path, without "." or "..". Throws if it leads out of the folder.
    static std::string Normalize(std::string_view path);

    const std::filesystem::path& Root() const { return root; }
    bool Has(std::string_view path) const;
    std::string Read(std::string_view path) const;

private:
    std::filesystem::path root;
};

} // namespace Engine
