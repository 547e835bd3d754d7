/*
 * Holds a colour as four floats with componentwise arithmetic, and names some opaque constants.
 * Alpha is treated like the other components and nothing is clamped, so sums can leave the range:
 * White + White is 2 in all four.
 */
#pragma once

namespace Engine {

/// Display (sRGB) components in [0, 1], not premultiplied.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    bool operator==(const Color&) const = default;

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Alpha is subtracted too: White - Black is (1, 1, 1, 0), which is fully transparent.
    friend constexpr Color operator-(const Color& x, const Color& y) { return x + y * -1.0f; }
    friend constexpr Color operator*(const Color& x, float factor) {
        return {x.r * factor, x.g * factor, x.b * factor, x.a * factor};
    }
};

namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};
} // namespace Colors

} // namespace Engine
