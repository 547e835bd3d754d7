#pragma once

#include "ecs/entity.h"
#include "ecs/entity_data.h"
#include "ecs/unique_id_dic.h"
#include "engine/core/checked_index.h"

#include <vector>

namespace Vemor::Ecs {

class FilterMask;

/// The table behind a filter: a row per entity, caching the pool slot of each included component
/// so that a walk never searches. Rows are in joining order, but for the last one moving into
/// each gap.
class ComponentSortedList {
public:
    std::vector<Entity> entities; // by row; those from `nEntities` on are stale
    int nEntities = 0;

    /// The world must already have the pools of the included types.
    ComponentSortedList(const World& world, int initSize, const FilterMask& filterMask);

    void AddEntity(const Entity& entity);

    /// The entity must have a row.
    void RemoveEntity(const Entity& removedEntity);

    /// The slot cached in that row and column; NoSlot in the column of a tag type.
    int GetComponentIdx(int entityOrder, int componentOrder) const {
        return Engine::At(componentIdxList, entityOrder * nComponents + componentOrder);
    }

    /// All the cached slots, row after row.
    const int* Slots() const { return componentIdxList.data(); }

private:
    struct Column {
        int poolIdx = 0;
        bool isTag = false;
    };

    void Reserve(int rows);

    const DynamicArray<EntityData>& entitiesData; // the world's
    std::vector<Column> columns;
    const std::size_t nComponents;
    UniqueIdDic<int> entityOrderMap; // entity index to row
    std::vector<int> componentIdxList;
};

inline void ComponentSortedList::AddEntity(const Entity& entity) {
    if (nEntities == Engine::Count(entities)) [[unlikely]] {
        Reserve(2 * nEntities);
    }
    const EntityData& record = entitiesData[entity.idx];
    const int row = nEntities++;
    entities[row] = entity;
    int* slot = &componentIdxList[row * nComponents];
    for (const Column& column : columns) {
        *slot++ = column.isTag ? NoSlot : record.SlotIn(column.poolIdx);
    }
    entityOrderMap.Set(entity.idx) = row;
}

inline void ComponentSortedList::RemoveEntity(const Entity& removedEntity) {
    const int row = entityOrderMap.Get(removedEntity.idx);
    if (row < 0 || row >= nEntities) [[unlikely]] {
        Engine::ThrowIndexError(row, nEntities);
    }
    const int lastRow = nEntities - 1;
    entityOrderMap.Set(entities[lastRow].idx) = row;
    entityOrderMap.Remove(removedEntity.idx); // second, because the last row may be its own
    entities[row] = entities[lastRow];
    for (std::size_t column = 0; column < nComponents; ++column) {
        componentIdxList[row * nComponents + column] =
            componentIdxList[lastRow * nComponents + column];
    }
    nEntities = lastRow;
}

} // namespace Vemor::Ecs
