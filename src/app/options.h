#pragma once

#include "app/names.h"
#include "engine/device/screen.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace App {

/// The command line. An empty path is an option that was not given; a given one is never empty.
struct Options {
    std::string scene = "scenes/boot.json";
    std::filesystem::path dataFolder;
    Vec2 size = Screen::DefaultSize;
    std::optional<std::uint32_t> seed;
    std::optional<int> frames;
    bool headless = false;
    std::filesystem::path inputFile;
    std::filesystem::path screenshotFile;
    bool gizmos = false;
};

/// None after printing the help or the version. Throws ArgumentError.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

} // namespace App
