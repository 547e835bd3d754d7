#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// A picture for the UI or for a material.
struct Sprite {
    static constexpr int BytesPerPixel = 4;

    /// The rim, in pixels, that keeps its size when the sprite is stretched in nine slices.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;

        bool operator==(const Border&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // sRGB red, green, blue and straight alpha; top row first
    Border border;

    bool IsSliced() const { return border != Border{}; }
};

} // namespace Engine
