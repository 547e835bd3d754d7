/*
 * Holds the slower paths of the set, for bits beyond the in-place blocks, and the fill to its
 * length.
 */
#include "ecs/bit_set.h"

#include "engine/core/checked_index.h"

namespace Vemor::Ecs {

void BitSet::SetAll() {
    constexpr int LastBitOfWord = 31;
    // Rounds up to the last bit of a 32-bit word: 40 becomes 63. Going downwards makes the tail
    // grow at most once.
    for (int index = highestEverSet | LastBitOfWord; index >= 0; --index) {
        SetBit(index);
    }
}

bool BitSet::TailMeets(const BitSet& other, Block flip) const {
    for (std::size_t block = 0; block < tail.size(); ++block) {
        // A block that the other set lacks counts as empty, so under a flip each bit set here
        // meets its complement.
        const Block otherBlock = block < other.tail.size() ? other.tail[block] : 0;
        if ((tail[block] & (otherBlock ^ flip)) != 0) {
            return true;
        }
    }
    return false;
}

BitSet::Block BitSet::TailBlock(int index) const {
    const int block = BlockOf(index) - HeadBlocks;
    return block < Engine::Count(tail) ? Engine::At(tail, block) : 0;
}

BitSet::Block& BitSet::GrowTailTo(int index) {
    const int block = BlockOf(index) - HeadBlocks;
    tail.resize(std::max(Engine::Count(tail), block + 1));
    return Engine::At(tail, block);
}

} // namespace Vemor::Ecs
