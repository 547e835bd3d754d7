#pragma once

#include "ecs/component_sorted_list.h"
#include "ecs/entity.h"
#include "ecs/filter_mask.h"
#include "engine/core/checked_index.h"

#include <iterator>
#include <utility>
#include <vector>

namespace Vemor::Ecs {

/// The live table of the entities that match a mask; see Filter for the typed forms.
///
/// `for (int i : filter)` walks the row positions and locks the filter until the loop is left, by
/// whatever exit. Meanwhile the rows stand still: an entity that joins is not visited, and one
/// that leaves still is, though it may be dead and its slots reset or given to another entity.
class FilterBase {
public:
    /// One walk over a filter, which it keeps locked for as long as it lives.
    class Enumerator {
    public:
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;
        ~Enumerator() { Dispose(); }

        bool MoveNext() { return ++idx < numberOfEntities; }
        int Current() const { return idx; }
        void Reset() { idx = BeforeFirstRow; }

        /// Ends the walk ahead of the destructor.
        void Dispose() noexcept {
            if (filter) {
                std::exchange(filter, nullptr)->Unlock();
            }
        }

        int operator*() const { return idx; }
        void operator++() { ++idx; }
        bool operator==(std::default_sentinel_t) const { return idx >= numberOfEntities; }

    private:
        friend FilterBase;

        Enumerator(FilterBase& filter, int idx)
            : filter(&filter), numberOfEntities(filter.NumberOfEntities()), idx(idx) {
            filter.Lock();
        }

        FilterBase* filter;
        int numberOfEntities;
        int idx;
    };

    FilterMask filterMask;
    const int filterIdx; // the position in World::filters

    FilterBase(const FilterBase&) = delete;
    FilterBase& operator=(const FilterBase&) = delete;
    virtual ~FilterBase();

    int NumberOfEntities() const { return componentSortedList.nEntities; }
    bool IsEmpty() const { return NumberOfEntities() == 0; }

    /// `i` must be below NumberOfEntities: beyond it lie stale rows, and then an IndexError.
    Entity GetEntity(int i) const { return Engine::At(componentSortedList.entities, i); }

    /// A walk that stands before the first row, to be stepped with MoveNext.
    Enumerator GetEnumerator() { return {*this, BeforeFirstRow}; }

    Enumerator begin() { return {*this, 0}; }
    std::default_sentinel_t end() const { return {}; }

    bool IsEntityCompatible(const BitSet& componentMask) const {
        return filterMask.CompareCompMask(componentMask);
    }

    /// Called by the world, which adds only compatible outsiders and removes only members.
    void OnAddEntity(const Entity& entity) {
        if (iteratorLock > 0) {
            Delay(entity, true);
        } else {
            componentSortedList.AddEntity(entity);
        }
    }

    void OnRemoveEntity(const Entity& entity) {
        if (iteratorLock > 0) {
            Delay(entity, false);
        } else {
            componentSortedList.RemoveEntity(entity);
        }
    }

protected:
    FilterBase(World& world, int filterIdx, FilterMask filterMask);

    int GetComponentIdx(int i, int componentOrder) const {
        return componentSortedList.GetComponentIdx(i, componentOrder);
    }

    const int* Slots() const { return componentSortedList.Slots(); }

private:
    static constexpr int BeforeFirstRow = -1;

    struct Operation {
        Entity entity;
        bool addOperation = false;
    };

    void Delay(const Entity& entity, bool addOperation);
    void Lock() { ++iteratorLock; }
    void Unlock() noexcept;

    int iteratorLock = 0; // the number of open walks
    ComponentSortedList componentSortedList;
    std::vector<Operation> delayedOperations;
};

} // namespace Vemor::Ecs
