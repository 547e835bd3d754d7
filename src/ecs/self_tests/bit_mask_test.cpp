/*
 * Checks BitSet in two ways: random bits are set and read back against a plain array, and a table
 * of fixed pairs covers the subset and overlap tests.
 */
#include "ecs/self_tests/bit_mask_test.h"

#include "ecs/bit_set.h"
#include "engine/math/random.h"

#include <array>
#include <initializer_list>

namespace Vemor::Ecs::Tests {
namespace {

BitSet SetOf(std::initializer_list<int> members) {
    BitSet set;
    for (const int member : members) {
        set.SetBit(member);
    }
    return set;
}

} // namespace

void BitMaskTest::Check() {
    CheckRandomBits();
    CheckComparisons();
}

void BitMaskTest::CheckRandomBits() {
    constexpr int BitCount = 100;
    BitSet first;
    BitSet second;
    std::array<bool, BitCount> wasDrawn{};
    for (int i = 0; i < BitCount; ++i) {
        // Draws may repeat, so wasDrawn records which bits to expect, not how often. A draw must
        // stay below BitCount, the size of that array.
        const int bit = Engine::Random::Range(0, BitCount);
        first.SetBit(bit);
        second.SetBit(bit);
        wasDrawn[bit] = true;
    }
    for (int bit = 0; bit < BitCount; ++bit) {
        Assert(first.IsSet(bit) == wasDrawn[bit], "a bit reads wrong");
    }
    // Sets that contain each other are equal.
    Assert(first.IsSubsetOf(second) && second.IsSubsetOf(first), "equal sets differ");
}

void BitMaskTest::CheckComparisons() {
    // The subset test has a direction: it asks whether `set` lies within `other`. {0, 1, 2}
    // against {0} shares 0 but is not contained, hence false and true.
    const struct {
        BitSet set;
        BitSet other;
        bool isSubset;
        bool overlaps;
    } cases[] = {
        {SetOf({0, 1, 2}), SetOf({0, 1, 2, 3}), true, true},
        {SetOf({0, 1, 2}), SetOf({0}), false, true},
        {SetOf({0, 1, 2, 3}), SetOf({0, 1, 2}), false, true},
        {SetOf({0, 1, 2, 33}), SetOf({0, 1, 2}), false, true},
        {SetOf({0, 1, 2, 33}), SetOf({33}), false, true},
        {SetOf({0, 1, 2, 31, 32, 64}), SetOf({33}), false, false},
    };
    for (const auto& [set, other, isSubset, overlaps] : cases) {
        Assert(set.IsSubsetOf(other) == isSubset, "a subset test is wrong");
        Assert(set.AnyMatchingBits(other) == overlaps, "an overlap test is wrong");
    }
}

} // namespace Vemor::Ecs::Tests
