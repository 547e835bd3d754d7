#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace Vemor::Ecs {

/// A set of small numbers. Its length is a whole number of 32-bit words: one at first, and more
/// as SetBit needs them. Bits beyond the end read as clear. A negative index is an IndexError.
///
/// The first 128 bits are stored in place, so a component mask needs no memory of its own and is
/// compared in a few instructions.
class BitSet {
public:
    bool IsSet(int index) const {
        return ((IsInHead(index) ? head[BlockOf(index)] : TailBlock(index)) & MaskOf(index)) != 0;
    }

    void SetBit(int index) {
        (IsInHead(index) ? head[BlockOf(index)] : GrowTailTo(index)) |= MaskOf(index);
        highestEverSet = std::max(highestEverSet, index);
    }

    void ClearBit(int index) {
        if (IsInHead(index)) [[likely]] {
            head[BlockOf(index)] &= ~MaskOf(index);
        } else if (IsSet(index)) {
            GrowTailTo(index) &= ~MaskOf(index);
        }
    }

    /// Fills the set to its present length.
    void SetAll();

    void ClearAll() {
        head = {};
        tail.clear();
    }

    bool IsSubsetOf(const BitSet& other) const { return !Meets(other, ~Block{0}); }
    bool AnyMatchingBits(const BitSet& other) const { return Meets(other, Block{0}); }

private:
    using Block = std::uint64_t;

    static constexpr int BlockShift = 6;
    static constexpr int BlockBits = 1 << BlockShift;
    static constexpr int HeadBlocks = 2;

    static int BlockOf(int index) { return index >> BlockShift; }
    static Block MaskOf(int index) { return Block{1} << (index & (BlockBits - 1)); }
    static bool IsInHead(int index) { return index >= 0 && index < HeadBlocks * BlockBits; }

    /// Whether this set shares a bit with `other`, or with its complement if `flip` is all ones.
    bool Meets(const BitSet& other, Block flip) const {
        return (head[0] & (other.head[0] ^ flip)) != 0 || (head[1] & (other.head[1] ^ flip)) != 0 ||
               (!IsInHead(highestEverSet) && TailMeets(other, flip));
    }

    bool TailMeets(const BitSet& other, Block flip) const;
    Block TailBlock(int index) const;
    Block& GrowTailTo(int index);

    std::array<Block, HeadBlocks> head{};
    int highestEverSet = 0; // gives the length
    std::vector<Block> tail;
};

} // namespace Vemor::Ecs
