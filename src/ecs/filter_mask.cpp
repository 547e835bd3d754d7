/*
 * Records a type twice: in a list that keeps call order, and as a bit for comparing masks.
 */
#include "ecs/filter_mask.h"

namespace Vemor::Ecs {

FilterMask& FilterMask::Include(int poolIdx) {
    includedCompPoolIdxList.push_back(poolIdx);
    includeMask.SetBit(poolIdx);
    return *this;
}

FilterMask& FilterMask::Exclude(int poolIdx) {
    excludedCompPoolIdxList.push_back(poolIdx);
    excludeMask.SetBit(poolIdx);
    return *this;
}

} // namespace Vemor::Ecs
