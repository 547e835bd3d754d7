/*
 * Tests three containers at the edges of their storage. The dynamic array is checked for what
 * stays in slots past its count, the bit set for sets of unequal length, and the id dictionary for
 * the difference between unwritten, removed and absent keys. Each test builds its own containers;
 * the last one also reads the shared allocation counter.
 */
#include "ecs/bit_set.h"
#include "ecs/dynamic_array.h"
#include "ecs/unique_id_dic.h"
#include "support/allocation_count.h"

#include <gmock/gmock.h>

#include <string>

namespace Vemor::Ecs {
namespace {

using Engine::IndexError;

TEST(DynamicArray, DoublesWhenFullAndKeepsSlotsBeyondTheCount) {
    DynamicArray<int> array(2);
    array.Add() = 10;
    array.Push() = 11;
    EXPECT_EQ(array.Capacity(), 2);
    // The third item does not fit a capacity of 2, so the storage doubles to 4; exchange returns
    // the new slot's 0 while storing 12.
    EXPECT_EQ(std::exchange(array.Add(), 12), 0);
    EXPECT_EQ(array.Capacity(), 4);

    // Pop only lowers the count. Indexing is checked against the capacity, so slot 2 still reads
    // 12, and the next Add hands that slot back uncleared.
    array.Pop();
    EXPECT_EQ(array[2], 12);
    EXPECT_EQ(array.Add(), 12);
    EXPECT_EQ(array[0], 10);
    EXPECT_THROW(array[4], IndexError);
    EXPECT_THROW(array[-1], IndexError);
    EXPECT_THROW(DynamicArray<int>(0).RemoveLast(), Engine::InvalidOperationError);
}

TEST(DynamicArray, ConditionalRemovalsFillGapsFromTheEnd) {
    using Letters = DynamicArray<char>;
    const struct {
        // The tested column is the order of the calls. When RemoveIfAll looks for b and d, e fills
        // b's gap and is tested next, then c, then d, which is last and leaves no gap: abecd, with
        // aec left.
        void (Letters::*remove)(const Letters::Condition&);
        std::string matches, tested, left;
    } cases[] = {
        {&Letters::RemoveIfAll, "bd", "abecd", "aec"},
        {&Letters::RemoveIfAll, "abcde", "aedcb", ""},
        {&Letters::RemoveIfFirst, "bd", "ab", "aecd"},
        {&Letters::RemoveIfFirst, "", "abcde", "abcde"},
    };
    for (const auto& each : cases) {
        // On an empty array the null condition is never called, so the first removal passes; with
        // items it throws before anything has moved.
        Letters letters;
        (letters.*each.remove)(nullptr);
        for (const char letter : std::string("abcde")) {
            letters.Add() = letter;
        }
        EXPECT_THROW((letters.*each.remove)(nullptr), Engine::NullReferenceError);

        std::string tested;
        (letters.*each.remove)([&](char letter) {
            tested += letter;
            return each.matches.find(letter) != std::string::npos;
        });
        EXPECT_EQ(tested, each.tested);
        EXPECT_EQ(std::string(letters.Items().begin(), letters.Items().end()), each.left);
    }
}

TEST(DynamicArray, ConditionalRemovalsLeaveACopyAboveTheCount) {
    using Words = DynamicArray<std::string>;
    for (const auto remove : {&Words::RemoveIfAll, &Words::RemoveIfFirst}) {
        Words words;
        for (const char* word : {"kept", "dropped", "last"}) {
            words.Add() = word;
        }
        (words.*remove)([](const std::string& word) { return word == "dropped"; });
        EXPECT_EQ(words.numberOfItems, 2);
        EXPECT_EQ(words[1], "last");
        EXPECT_EQ(words[2], "last");
    }
}

TEST(BitSet, GrowsOnlyWhenABitIsSet) {
    BitSet set;
    set.ClearBit(1000);
    set.SetAll();
    // ClearBit(1000) added no storage, so SetAll reached bits 0 to 31 only.
    EXPECT_TRUE(set.IsSet(31));
    EXPECT_FALSE(set.IsSet(32));

    BitSet longer;
    longer.SetBit(64);
    // Bit 64 lies past the shorter set's storage and counts as unset there.
    EXPECT_FALSE(longer.IsSubsetOf(set));
    EXPECT_FALSE(longer.AnyMatchingBits(set));
    longer.ClearAll();
    EXPECT_TRUE(longer.IsSubsetOf(BitSet()));
    longer.SetAll();
    EXPECT_TRUE(longer.IsSet(95));
    EXPECT_FALSE(longer.IsSet(96));
    EXPECT_TRUE(set.IsSubsetOf(longer));
    EXPECT_THROW(set.SetBit(-1), IndexError);
    EXPECT_THROW(set.ClearBit(-1), IndexError);
}

TEST(BitSet, ComparesBitsWhereverTheyAreStored) {
    // These bits lie on both sides of 64 and 128; for 63 and 127 the neighbour set below falls
    // across the mark.
    for (const int bit : {0, 63, 64, 127, 128, 200}) {
        SCOPED_TRACE(bit);
        BitSet one;
        BitSet other;
        one.SetBit(bit);
        other.SetBit(bit + 1);
        EXPECT_FALSE(one.IsSubsetOf(BitSet()));
        EXPECT_FALSE(one.IsSubsetOf(other));
        EXPECT_FALSE(one.AnyMatchingBits(other));

        other.SetBit(bit);
        EXPECT_TRUE(one.IsSubsetOf(other));
        EXPECT_TRUE(one.AnyMatchingBits(other));

        other.ClearBit(bit);
        one.ClearAll();
        EXPECT_TRUE(other.IsSet(bit + 1));
        EXPECT_FALSE(other.IsSet(bit) || one.IsSet(bit));
    }
}

TEST(UniqueIdDic, TellsUnwrittenSlotsFromRemovedAndAbsentOnes) {
    UniqueIdDic<int> map(-1, 64);
    // Key 10 is within the initial 64 and reads as a default int; key 64 is outside and gives the
    // absent value, -1.
    EXPECT_EQ(map.Get(10), 0);
    EXPECT_EQ(map.Get(64), -1);
    EXPECT_THROW(map.Remove(64), IndexError);
    EXPECT_THROW(map.Get(-1), IndexError);
    EXPECT_THROW(map.Set(-1), IndexError);

    map.Remove(10);
    // Growing to key 100 leaves the skipped keys at 0, while 101 is still absent.
    map.Set(100) = 7;
    EXPECT_EQ(map.Get(10), -1);
    EXPECT_EQ(map.Get(99), 0);
    EXPECT_EQ(map.Get(100), 7);
    EXPECT_EQ(map.Get(101), -1);
    EXPECT_THROW(map.Remove(101), IndexError);
    EXPECT_EQ(map.Set(101), 0);
}

TEST(UniqueIdDic, DoublesItsStorageForEverLargerKeys) {
    constexpr int InitialSize = 64;
    constexpr int Doublings = 10;
    UniqueIdDic<int> map(-1, InitialSize);
    const int before = Testing::AllocationCount();
    for (int key = InitialSize; key < InitialSize << Doublings; ++key) {
        map.Set(key) = key;
    }
    // 64 << 10 is 65536, so ten doublings suffice; growing by one key at a time would take 65472
    // allocations.
    EXPECT_LE(Testing::AllocationCount() - before, Doublings);
    EXPECT_EQ(map.Get((InitialSize << Doublings) - 1), (InitialSize << Doublings) - 1);
}

} // namespace
} // namespace Vemor::Ecs
