#pragma once

#include "ecs/component_pool.h"
#include "ecs/component_pool_idx.h"
#include "ecs/dynamic_array.h"
#include "ecs/entity.h"
#include "ecs/entity_data.h"
#include "ecs/filter_base.h"
#include "ecs/filter_map.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

namespace Vemor::Ecs {

/// The entities of one level. It owns their records, a pool per component type and the filters,
/// which it keeps current at every change.
///
/// A component reference is good until the next AddComponent of the same type, which may move the
/// pool: copy the value first, or fetch it again.
class World final : public Engine::Tracked {
public:
    DynamicArray<EntityData> entitiesData;                       // by entity index
    std::vector<std::unique_ptr<IComponentPool>> componentPools; // by pool index, with gaps
    std::vector<std::unique_ptr<FilterBase>> filters;            // by `filterIdx`

    /// Raised by Destroy while every entity is still alive.
    Engine::Signal<> OnDestroy;

    World();

    /// Runs no reset hooks; call Destroy first.
    ~World();

    /// Ends the level: raises OnDestroy, then destroys each entity that has a component.
    void Destroy();

    /// Reuses the index that was freed last, if there is one.
    Entity NewEntity() {
        const int idx = freeEntities.numberOfItems > 0 ? freeEntities.TakeLast() : AppendRecord();
        return {idx, entitiesData[idx].generationId, *this};
    }

    /// The entity leaves its filters, has its components reset in the order they were added, and
    /// then dies. A dead handle is ignored. If a reset hook throws, the others still run and the
    /// entity lives on, bare.
    ///
    /// The hooks see the entity as it was but for its filters: alive, with its components and
    /// their mask bits. Meanwhile it takes no component, and one that has been reset already
    /// cannot be had. Removing one changes nothing, and destroying the entity kills it at once but
    /// frees its index only when the teardown ends.
    void DestroyEntity(Entity entity);

    /// Like DestroyEntity, but the entity stays alive.
    void RemoveAllComponents(Entity entity);

    bool IsEntityAlive(Entity entity) const {
        return Record(entity).generationId == entity.generationId;
    }

    /// A component that the entity already has comes back unchanged. Throws InvalidOperationError
    /// for a dead handle.
    ///
    /// Flattened, filter upkeep and all, since a crowd makes additions by the thousand: a call
    /// through which the entity passes costs more here than the code it saves.
    template <class T>
    [[gnu::flatten]] T& AddComponent(Entity entity) {
        EntityData* record = &Record(entity);
        if (record->generationId != entity.generationId) [[unlikely]] {
            ThrowAddToDeadEntity(entity, typeid(T));
        }
        const int poolIdx = ComponentPoolIdx<T>::PoolIdx();
        if (teardowns) [[unlikely]] {
            CheckAdditionDuringTeardown(entity, poolIdx, typeid(T));
        }
        ComponentPool<T>& pool = GetComponentPool<T>();
        if (const int slot = record->SlotIn(poolIdx); slot != NoSlot) {
            return pool.GetComponentUnchecked(slot);
        }
        const int slot = pool.NewComponent();
        if constexpr (ComponentPool<T>::HasCreateHook) {
            record = &Record(entity); // the hook may have moved it
        }
        record->componentMask.SetBit(poolIdx);
        record->components.Add() = {poolIdx, slot};
        UpdateFiltersAfterAddition(entity, *record, filterMap.GetFiltersIncluded(poolIdx));
        return pool.GetComponentUnchecked(slot);
    }

    /// Throws MissingKeyError when the entity lacks the component or is dead.
    template <class T>
    T& GetComponent(Entity entity) {
        const int poolIdx = ComponentPoolIdx<T>::PoolIdx();
        const int slot = GetComponentIdx(entity, poolIdx);
        if (slot == NoSlot || !IsEntityAlive(entity)) [[unlikely]] {
            ThrowMissingComponent(entity, typeid(T));
        }
        if (teardowns && IsReset(entity, poolIdx)) [[unlikely]] {
            ThrowMissingComponent(entity, typeid(T));
        }
        return static_cast<ComponentPool<T>&>(*componentPools[poolIdx]).GetComponentUnchecked(slot);
    }

    /// One mask test. A dead handle answers for whichever entity holds its index now, so ask
    /// IsAlive first about a handle that was kept from an earlier frame.
    template <class T>
    bool HasComponent(Entity entity) const {
        const int poolIdx = ComponentPoolIdx<T>::PoolIdx();
        return Record(entity).componentMask.IsSet(poolIdx);
    }

    /// Does nothing when the entity lacks the component, is dead or is being torn down.
    template <class T>
    void RemoveComponent(Entity entity) {
        if (HasComponent<T>(entity) && IsEntityAlive(entity)) {
            Detach(entity, ComponentPoolIdx<T>::PoolIdx());
        }
    }

    /// Made at the first request.
    template <class T>
    ComponentPool<T>& GetComponentPool() {
        const int poolIdx = ComponentPoolIdx<T>::PoolIdx();
        IComponentPool* pool = FindPool(poolIdx);
        if (!pool) [[unlikely]] {
            pool = &AddPool(poolIdx,
                            [] { return std::unique_ptr<IComponentPool>(new ComponentPool<T>); });
        }
        return static_cast<ComponentPool<T>&>(*pool);
    }

    /// The world's one filter of that type, made at the first request. A new filter is empty and
    /// learns only of later changes, so ask for it before making its entities.
    template <class FilterType>
    FilterType& GetFilter() {
        FilterBase* filter = FindFilter(typeid(FilterType));
        if (!filter) {
            filter = &AddFilter(
                std::unique_ptr<FilterBase>(new FilterType(*this, Engine::Count(filters))));
        }
        return static_cast<FilterType&>(*filter);
    }

    /// The entity's slot in that pool, or NoSlot.
    int GetComponentIdx(Entity entity, int componentPoolIdx) const {
        return Record(entity).SlotIn(componentPoolIdx);
    }

    /// Whether that pool holds a tag type. Throws MissingKeyError when there is no such pool.
    bool IsDataIgnored(int componentPoolIdx) const;

private:
    struct Teardown;

    /// Not to be held across a hook, which may create entities and so move the records.
    const EntityData& Record(const Entity& entity) const { return entitiesData[entity.idx]; }
    EntityData& Record(const Entity& entity) { return entitiesData[entity.idx]; }

    IComponentPool* FindPool(int poolIdx) const {
        const auto index = static_cast<std::size_t>(poolIdx);
        return index < componentPools.size() ? componentPools[index].get() : nullptr;
    }

    int AppendRecord();
    IComponentPool& AddPool(int poolIdx, std::unique_ptr<IComponentPool> (*makePool)());
    FilterBase* FindFilter(const std::type_info& type) const;
    FilterBase& AddFilter(std::unique_ptr<FilterBase> filter);

    void TearDown(const Entity& entity, bool destroy);
    std::exception_ptr ResetComponents(Teardown& teardown,
                                       std::span<const ComponentIdx> components);
    Teardown* FindTeardown(int idx) const;
    bool IsReset(const Entity& entity, int poolIdx) const;
    void CheckAdditionDuringTeardown(const Entity& entity, int poolIdx,
                                     const std::type_info& type) const;
    void Detach(const Entity& entity, int poolIdx);
    void UpdateFiltersAfterAddition(const Entity& entity, EntityData& record,
                                    std::span<FilterBase* const> candidates);
    void UpdateFiltersAfterRemoval(const Entity& entity, int poolIdx);
    void LeaveAllFilters(const Entity& entity, std::span<const int> memberships);
    void LeaveIncompatibleFilters(const Entity& entity, EntityData& record);
    void JoinCompatibleFilters(const Entity& entity, EntityData& record,
                               std::span<FilterBase* const> candidates);

    [[noreturn]] static void ThrowAddToDeadEntity(const Entity& entity, const std::type_info& type);
    [[noreturn]] void ThrowMissingComponent(const Entity& entity, const std::type_info& type) const;

    DynamicArray<int> freeEntities; // a stack
    FilterMap filterMap;
    Teardown* teardowns = nullptr; // the innermost one, which links to those it runs within
};

// The upkeep after an addition is here, for AddComponent to take in.

inline void World::UpdateFiltersAfterAddition(const Entity& entity, EntityData& record,
                                              std::span<FilterBase* const> candidates) {
    LeaveIncompatibleFilters(entity, record);
    JoinCompatibleFilters(entity, record, candidates);
}

inline void World::LeaveIncompatibleFilters(const Entity& entity, EntityData& record) {
    for (int n = record.filterIdxList.numberOfItems - 1; n >= 0; --n) {
        FilterBase& filter = *filters[record.filterIdxList[n]];
        if (!filter.IsEntityCompatible(record.componentMask)) {
            filter.OnRemoveEntity(entity);
            record.filterIdxList.SwapRemove(n);
        }
    }
}

inline void World::JoinCompatibleFilters(const Entity& entity, EntityData& record,
                                         std::span<FilterBase* const> candidates) {
    for (FilterBase* filter : candidates) {
        const std::span memberships = record.filterIdxList.Items();
        if (filter->IsEntityCompatible(record.componentMask) &&
            std::ranges::find(memberships, filter->filterIdx) == memberships.end()) {
            record.filterIdxList.Add() = filter->filterIdx;
            filter->OnAddEntity(entity);
        }
    }
}

template <class T>
T& Entity::AddComponent() const {
    return world->AddComponent<T>(*this);
}

template <class T>
T& Entity::GetComponent() const {
    return world->GetComponent<T>(*this);
}

template <class T>
bool Entity::HasComponent() const {
    return world->HasComponent<T>(*this);
}

template <class T>
void Entity::RemoveComponent() const {
    world->RemoveComponent<T>(*this);
}

} // namespace Vemor::Ecs
