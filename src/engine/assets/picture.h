#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// The pixels of a picture file, decoded once and shared by every sprite cut from it.
struct Picture {
    static constexpr int BytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // sRGB red, green, blue and straight alpha; top row first
};

} // namespace Engine
