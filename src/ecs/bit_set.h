#pragma once

#include "engine/core/checked_index.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vemor::Ecs {

/// A set of small numbers. It starts one word long, grows only in SetBit and never shrinks; bits
/// beyond its end read as clear. A negative index is an IndexError.
class BitSet {
public:
    bool IsSet(int index) const {
        const std::size_t word = WordOf(index);
        return word < bits.size() && (bits[word] & MaskOf(index)) != 0;
    }

    void SetBit(int index) {
        const std::size_t word = WordOf(index);
        if (word >= bits.size()) [[unlikely]] {
            bits.resize(word + 1);
        }
        bits[word] |= MaskOf(index);
    }

    void ClearBit(int index) {
        if (const std::size_t word = WordOf(index); word < bits.size()) {
            bits[word] &= ~MaskOf(index);
        }
    }

    /// Fills the words that the set has now; it does not grow.
    void SetAll() { bits.assign(bits.size(), ~Word{0}); }
    void ClearAll() { bits.assign(bits.size(), Word{0}); }

    bool IsSubsetOf(const BitSet& other) const {
        for (std::size_t word = 0; word < bits.size(); ++word) {
            if ((bits[word] & ~other.WordOrZero(word)) != 0) {
                return false;
            }
        }
        return true;
    }

    bool AnyMatchingBits(const BitSet& other) const {
        for (std::size_t word = 0; word < bits.size(); ++word) {
            if ((bits[word] & other.WordOrZero(word)) != 0) {
                return true;
            }
        }
        return false;
    }

private:
    using Word = std::uint32_t;

    static constexpr int BitSize = 31; // masks an index down to its position within a word
    static constexpr int ByteSize = 5; // shifts an index down to its word

    static Word MaskOf(int index) { return Word{1} << (index & BitSize); }

    std::size_t WordOf(int index) const {
        if (index < 0) [[unlikely]] {
            Engine::ThrowIndexError(index, bits.size() << ByteSize);
        }
        return static_cast<std::size_t>(index >> ByteSize);
    }

    Word WordOrZero(std::size_t word) const { return word < bits.size() ? bits[word] : 0; }

    std::vector<Word> bits = std::vector<Word>(1);
};

} // namespace Vemor::Ecs
