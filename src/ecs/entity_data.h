#pragma once

#include "ecs/bit_set.h"
#include "ecs/dynamic_array.h"
#include "ecs/entity.h"

#include <string>

namespace Vemor::Ecs {

/// The slot of a component that is absent or has no storage.
inline constexpr int NoSlot = -1;

/// Where one component of an entity lives.
struct ComponentIdx {
    int poolIdx = 0;
    int idx = 0; // the slot in that pool
};

/// The world's record of one entity index. Its containers serve every entity that holds the index.
struct EntityData {
    int idx = 0;
    int generationId = 0;                  // how often an entity at this index was destroyed
    DynamicArray<ComponentIdx> components; // in order of addition, but for swap-removals
    DynamicArray<int> filterIdxList;       // the filters that the entity belongs to
    BitSet componentMask;                  // one bit for each entry of `components`

    /// The entity's slot in that pool, or NoSlot.
    int SlotIn(int poolIdx) const {
        for (const ComponentIdx& component : components.Items()) {
            if (component.poolIdx == poolIdx) {
                return component.idx;
            }
        }
        return NoSlot;
    }

    std::string ToString() const { return Entity(idx, generationId, nullptr).ToString(); }
};

} // namespace Vemor::Ecs
