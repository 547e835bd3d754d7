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
    : world(world), componentPoolIdxMap(filterMask.includedCompPoolIdxList),
      nComponents(componentPoolIdxMap.size()), entityOrderMap(NoRow, InitialOrderMapSize) {
    Reserve(std::max(initSize, 1));
}

void ComponentSortedList::AddEntity(Entity entity) {
    if (nEntities == Engine::Count(entities)) {
        Reserve(2 * nEntities);
    }
    const int row = nEntities;
    entities[row] = entity;
    for (std::size_t column = 0; column < nComponents; ++column) {
        const int poolIdx = componentPoolIdxMap[column];
        componentIdxList[row * nComponents + column] =
            world.IsDataIgnored(poolIdx) ? NoSlot : world.GetComponentIdx(entity, poolIdx);
    }
    entityOrderMap.Set(entity.idx) = row;
    ++nEntities;
}

void ComponentSortedList::RemoveEntity(Entity removedEntity) {
    const int row = entityOrderMap.Get(removedEntity.idx);
    const int lastRow = nEntities - 1;
    Engine::At(entities, row) = Engine::At(entities, lastRow);
    for (std::size_t column = 0; column < nComponents; ++column) {
        componentIdxList[row * nComponents + column] =
            componentIdxList[lastRow * nComponents + column];
    }
    nEntities = lastRow;
    // In this order, because the moved entity may be the removed one.
    entityOrderMap.Set(entities[row].idx) = row;
    entityOrderMap.Remove(removedEntity.idx);
}

void ComponentSortedList::Reserve(int rows) {
    componentIdxList.resize(rows * nComponents);
    entities.resize(rows);
}

} // namespace Vemor::Ecs
