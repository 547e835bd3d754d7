#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed, with all it holds, when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    /// Makes the folders on the way to the file too.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path path;
};

} // namespace Testing
