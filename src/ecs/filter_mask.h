#pragma once

#include "ecs/bit_set.h"
#include "ecs/component_pool_idx.h"

#include <vector>

namespace Vemor::Ecs {

/// The component types that a filter's entities must have, and those they must not have.
class FilterMask {
public:
    /// Pool indices in call order. The included ones are the filter's columns.
    std::vector<int> includedCompPoolIdxList;
    std::vector<int> excludedCompPoolIdxList;

    template <class T>
    FilterMask& Include() {
        return Include(ComponentPoolIdx<T>::PoolIdx());
    }

    template <class T>
    FilterMask& Exclude() {
        return Exclude(ComponentPoolIdx<T>::PoolIdx());
    }

    bool CompareCompMask(const BitSet& compMask) const {
        return includeMask.IsSubsetOf(compMask) && !excludeMask.AnyMatchingBits(compMask);
    }

private:
    FilterMask& Include(int poolIdx);
    FilterMask& Exclude(int poolIdx);

    BitSet includeMask;
    BitSet excludeMask;
};

} // namespace Vemor::Ecs
