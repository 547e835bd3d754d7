/*
 * Checks integer vectors where results are rounded or leave the range of an int: scaling
 * truncates, sums and products wrap round, and division by zero still gives a defined value.
 */
#include "lib/math/vector2i.h"

#include <gtest/gtest.h>

namespace VemorLib::DataStructures {
namespace {

TEST(Vector2i, TruncatesTowardsZero) {
    EXPECT_EQ(Vector2i(-3, 5) * 0.5f, Vector2i(-1, 2));
    EXPECT_EQ(Vector2i(7, -7) / 2, Vector2i(3, -3));
    EXPECT_EQ(Vector2i::Lerp({}, {10, -10}, 0.55f), Vector2i(5, -5));
    // The factor is clamped to 1.
    EXPECT_EQ(Vector2i::Lerp({}, {10, -10}, 2.0f), Vector2i(10, -10));
    EXPECT_EQ((3 * Vector2i::Right - Vector2i::Up).ToString(), "(3,-1)");
}

TEST(Vector2i, WrapsRoundAtTheLimits) {
    // Worked out by the compiler, which refuses an int that overflows.
    constexpr Vector2i Corner(INT32_MAX, INT32_MIN);
    constexpr Vector2i Sum = Corner + Vector2i(1, -1);
    constexpr Vector2i Difference = Corner - Vector2i(-1, 1);
    constexpr Vector2i Product = Corner * 3;
    EXPECT_EQ(Sum, Vector2i(INT32_MIN, INT32_MAX));
    EXPECT_EQ(Difference, Vector2i(INT32_MIN, INT32_MAX));
    // 3 * (2^31 - 1) is 2^31 - 3 modulo 2^32, which is INT32_MAX - 2.
    EXPECT_EQ(Product, Vector2i(INT32_MAX - 2, INT32_MIN));
}

TEST(Vector2i, StaysDefinedAtTheLimits) {
    // 1 / 0 is infinite and saturates, while 0 / 0 is NaN and becomes 0.
    EXPECT_EQ(Vector2i(1, 0) / 0.0f, Vector2i(INT32_MAX, 0));
    EXPECT_FLOAT_EQ(Vector2i(300'000, 400'000).Magnitude(), 500'000.0f);
    EXPECT_EQ(Vector2i(1, 2).GetHashCode(), 399);
    // Both values fit (x * 397) ^ y with a product that wraps.
    EXPECT_EQ(Vector2i(INT32_MAX, 0).GetHashCode(), INT32_MAX - 396);
}

} // namespace
} // namespace VemorLib::DataStructures
