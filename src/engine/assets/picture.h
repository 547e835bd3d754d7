#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Pixels, decoded from a file or read back from the screen. The sprites of one file share one.
struct Picture {
    static constexpr int BytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // sRGB red, green, blue and straight alpha; top row first
};

} // namespace Engine
