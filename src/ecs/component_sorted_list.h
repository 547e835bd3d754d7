#pragma once

#include "ecs/entity.h"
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

    ComponentSortedList(const World& world, int initSize, const FilterMask& filterMask);

    void AddEntity(Entity entity);

    /// The entity must have a row.
    void RemoveEntity(Entity removedEntity);

    /// The slot cached in that row and column; NoSlot in the column of a tag type.
    int GetComponentIdx(int entityOrder, int componentOrder) const {
        // Checked by row, so that all the accesses to one row share a single test.
        Engine::At(entities, entityOrder);
        return componentIdxList[static_cast<std::size_t>(entityOrder) * nComponents +
                                static_cast<std::size_t>(componentOrder)];
    }

private:
    void Reserve(int rows);

    const World& world;
    const std::vector<int> componentPoolIdxMap; // the pool index of each column
    const std::size_t nComponents;
    UniqueIdDic<int> entityOrderMap;   // entity index to row
    std::vector<int> componentIdxList; // row-major
};

} // namespace Vemor::Ecs
