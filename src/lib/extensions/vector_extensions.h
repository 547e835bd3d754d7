/*
 * Gives a name to the product that `*` forms component by component: (2, 3) and (4, 5) make (8,
 * 15).
 */
#pragma once

#include "engine/math/vector.h"
#include "lib/names.h"

namespace VemorLib {
inline namespace VectorExtensions {

constexpr Vec2 VemElementWiseMultiply(const Vec2& a, const Vec2& b) {
    return a * b;
}

constexpr Vec3 VemElementWiseMultiply(const Vec3& a, const Vec3& b) {
    return a * b;
}

} // namespace VectorExtensions
} // namespace VemorLib
