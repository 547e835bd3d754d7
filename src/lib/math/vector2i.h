/*
 * Provides a pair of ints for grid work, with named directions, exact equality and arithmetic. The
 * type of the factor picks the path: an int goes through private helpers that wrap, while a float
 * converts the vector to floats and truncates the result.
 */
#pragma once

#include "engine/math/vector.h"
#include "lib/names.h"

#include <cstdint>
#include <string>

namespace Engine {
// A declaration is enough, since Describe takes it by reference.
class Fields;
} // namespace Engine

namespace VemorLib::DataStructures {

/// A grid cell or direction. Integer results wrap round in 32 bits; results worked out in floats
/// are truncated towards zero.
struct Vector2i {
    // These are only declared here, because a constexpr object of this type needs the complete
    // struct; the values follow below it.
    static const Vector2i Left;
    static const Vector2i Right;
    static const Vector2i Up;
    static const Vector2i Down;
    static const Vector2i Zero;

    int x = 0;
    int y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x, int y) : x(x), y(y) {}

    /// `t` is clamped to [0, 1].
    static Vector2i Lerp(Vector2i v1, Vector2i v2, float t);

    float Magnitude() const;
    // Floats hold every whole number only up to 16,777,216 in size, so larger components may be
    // rounded here and in results built on this.
    Vec2 ToVector2() const { return {x, y}; }
    std::int32_t GetHashCode() const;

    /// Such as "(3,-1)".
    std::string ToString() const;

    void Describe(Fields& fields);

    bool Equals(Vector2i other) const { return *this == other; }
    // Compares x and y, and also gives the compiler what it needs for !=.
    bool operator==(const Vector2i&) const = default;

    friend constexpr Vector2i operator+(Vector2i a, Vector2i b) {
        return {Add(a.x, b.x), Add(a.y, b.y)};
    }
    friend constexpr Vector2i operator-(Vector2i a, Vector2i b) {
        return {Subtract(a.x, b.x), Subtract(a.y, b.y)};
    }
    friend constexpr Vector2i operator*(Vector2i v, int n) {
        return {Multiply(v.x, n), Multiply(v.y, n)};
    }
    friend constexpr Vector2i operator*(int n, Vector2i v) { return v * n; }
    friend Vector2i operator*(Vector2i v, float scale);
    friend Vector2i operator/(Vector2i v, float scale);

private:
    // In 32 bits, where plain int arithmetic would be undefined past the limits.
    static constexpr int Add(int a, int b) {
        // Unsigned sums are taken modulo 2^32 and the cast keeps the bits, so INT_MAX + 1 becomes
        // INT_MIN.
        return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static constexpr int Subtract(int a, int b) {
        return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    static constexpr int Multiply(int a, int b) {
        return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
};

// `inline` lets each source file that includes the header carry this definition.
inline constexpr Vector2i Vector2i::Left{-1, 0};
inline constexpr Vector2i Vector2i::Right{1, 0};
inline constexpr Vector2i Vector2i::Up{0, 1};
inline constexpr Vector2i Vector2i::Down{0, -1};
inline constexpr Vector2i Vector2i::Zero{0, 0};

} // namespace VemorLib::DataStructures
