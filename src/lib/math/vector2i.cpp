/*
 * Holds the operations of the integer vector that pass through floats, text or engine fields.
 * Interpolation and scaling work on a float vector and come back through one truncation, so (3,
 * -3) * 0.5f gives (1, -1).
 */
#include "lib/math/vector2i.h"

#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace VemorLib::DataStructures {
namespace {

/// Saturates, and gives 0 for NaN, where a plain cast is undefined.
int Truncate(double value) {
    // The clamp is done in double because INT_MAX has no exact float; rounded up to 2^31, it would
    // no longer fit an int.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

Vector2i Truncate(const Vec2& v) {
    return {Truncate(v.x), Truncate(v.y)};
}

} // namespace

Vector2i Vector2i::Lerp(Vector2i v1, Vector2i v2, float t) {
    return Truncate(Engine::Lerp(v1.ToVector2(), v2.ToVector2(), t));
}

float Vector2i::Magnitude() const {
    const glm::dvec2 wide(x, y); // the squares would overflow an int
    return std::sqrt(static_cast<float>(glm::dot(wide, wide)));
}

std::int32_t Vector2i::GetHashCode() const {
    constexpr std::uint32_t Prime = 397;
    // Multiplied unsigned so that overflow wraps; (1, 2) gives 397 ^ 2 = 399.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) * Prime) ^ y;
}

std::string Vector2i::ToString() const {
    return fmt::format("({},{})", x, y);
}

void Vector2i::Describe(Fields& fields) {
    fields("x", x);
    fields("y", y);
}

Vector2i operator*(Vector2i v, float scale) {
    return Truncate(v.ToVector2() * scale);
}

Vector2i operator/(Vector2i v, float scale) {
    return Truncate(v.ToVector2() / scale);
}

} // namespace VemorLib::DataStructures
