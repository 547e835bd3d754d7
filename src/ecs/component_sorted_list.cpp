/*
 * Sizes a filter's table and fixes its columns, one for each included type in mask order; adding
 * and removing rows is inline in the header.
 */
#include "ecs/component_sorted_list.h"

#include "ecs/filter_mask.h"
#include "ecs/world.h"

#include <algorithm>

namespace Vemor::Ecs {
namespace {

constexpr int NoRow = -1;
constexpr int InitialOrderMapSize = 64;

} // namespace

ComponentSortedList::ComponentSortedList(const World& world, int initSize,
                                         const FilterMask& filterMask)
    : entitiesData(world.entitiesData), nComponents(filterMask.includedCompPoolIdxList.size()),
      entityOrderMap(NoRow, InitialOrderMapSize) {
    for (const int poolIdx : filterMask.includedCompPoolIdxList) {
        columns.push_back({poolIdx, world.IsDataIgnored(poolIdx)});
    }
    // At least one row, because AddEntity grows by doubling, and twice zero would stay zero.
    Reserve(std::max(initSize, 1));
}

void ComponentSortedList::Reserve(int rows) {
    componentIdxList.resize(rows * nComponents);
    entities.resize(rows);
}

} // namespace Vemor::Ecs
