#include "ecs/world.h"

#include "engine/core/errors.h"
#include "engine/core/type_name.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace Vemor::Ecs {
namespace {

// Initial capacities. A record's two lists start at a cache line or less, since crowds have many.
constexpr int ComponentBufferSize = 8;
constexpr int EntityBufferSize = 128;
constexpr int FreeEntityBufferSize = 64;
constexpr int ComponentPoolSize = 64;

} // namespace

World::World() : entitiesData(EntityBufferSize), freeEntities(FreeEntityBufferSize) {
    componentPools.reserve(ComponentPoolSize);
}

World::~World() {
    ExpireHandles(); // a component's destructor must not reach a half-destroyed world
}

void World::Destroy() {
    OnDestroy.Emit();
    for (int i = 0; i < entitiesData.numberOfItems; ++i) {
        if (const EntityData& record = entitiesData[i]; record.components.numberOfItems > 0) {
            DestroyEntity({record.idx, record.generationId, this});
        }
    }
}

int World::AppendRecord() {
    const int idx = entitiesData.numberOfItems;
    EntityData& record = entitiesData.Add();
    record.idx = idx;
    record.components = DynamicArray<ComponentIdx>(ComponentBufferSize);
    record.filterIdxList = DynamicArray<int>(ComponentBufferSize);
    return idx;
}

/// An entity whose components are being reset. Its record keeps them, and its mask their bits,
/// until the last reset hook has run.
struct World::Teardown {
    int idx = 0;
    int nReset = 0;         // entries of the record's `components` that are back in their pools
    bool destroyed = false; // by one of the hooks
    bool linked = false;    // into `teardowns`, because code of a component's own runs
    Teardown* outer = nullptr;
};

// Flattened, like AddComponent: a crowd goes through both by the thousand.
[[gnu::flatten]] void World::DestroyEntity(Entity entity) {
    if (IsEntityAlive(entity)) {
        TearDown(entity, true);
    }
}

void World::RemoveAllComponents(Entity entity) {
    if (IsEntityAlive(entity)) {
        TearDown(entity, false);
    }
}

void World::TearDown(const Entity& entity, bool destroy) {
    if (Teardown* running = FindTeardown(entity.idx)) {
        // A reset hook of this very entity asks: the rest of its components go anyway.
        if (destroy && !running->destroyed) {
            running->destroyed = true;
            ++Record(entity).generationId;
        }
        return;
    }
    // A hook may make entities, and so move the record, but not the storage of its lists: nothing
    // can add to them or remove from them meanwhile.
    EntityData* before = &Record(entity);
    LeaveAllFilters(entity, before->filterIdxList.Items());
    Teardown teardown{entity.idx};
    const std::exception_ptr failure = ResetComponents(teardown, before->components.Items());

    EntityData& record = teardown.linked ? Record(entity) : *before;
    const bool dies = teardown.destroyed || (destroy && !failure);
    if (dies && !teardown.destroyed) {
        ++record.generationId;
    }
    record.components.numberOfItems = 0;
    record.filterIdxList.numberOfItems = 0;
    record.componentMask.ClearAll();
    if (dies) {
        // Freed only now, so that no entity made by a hook can have taken the index meanwhile.
        freeEntities.Add() = entity.idx;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

std::exception_ptr World::ResetComponents(Teardown& teardown,
                                          std::span<const ComponentIdx> components) {
    std::exception_ptr firstFailure;
    for (int i = 0; i < Engine::Count(components); ++i) {
        IComponentPool& pool = *componentPools[components[i].poolIdx];
        // Only code of the component's own can see the teardown, so it is made known just
        // before such code runs.
        if (!pool.RecyclesQuietly()) {
            teardown.nReset = i;
            if (!std::exchange(teardown.linked, true)) {
                teardown.outer = teardowns;
                teardowns = &teardown;
            }
        }
        try {
            pool.RecycleComp(components[i].idx);
        } catch (...) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (teardown.linked) {
        teardowns = teardown.outer;
    }
    return firstFailure;
}

World::Teardown* World::FindTeardown(int idx) const {
    Teardown* teardown = teardowns;
    while (teardown && teardown->idx != idx) {
        teardown = teardown->outer;
    }
    return teardown;
}

bool World::IsReset(const Entity& entity, int poolIdx) const {
    const Teardown* teardown = FindTeardown(entity.idx);
    if (!teardown) {
        return false;
    }
    const std::span components = Record(entity).components.Items();
    const auto entry = std::ranges::find(components, poolIdx, &ComponentIdx::poolIdx);
    return entry - components.begin() < teardown->nReset;
}

void World::CheckAdditionDuringTeardown(const Entity& entity, int poolIdx,
                                        const std::type_info& type) const {
    if (FindTeardown(entity.idx) &&
        (!Record(entity).componentMask.IsSet(poolIdx) || IsReset(entity, poolIdx))) {
        throw Engine::InvalidOperationError(
            fmt::format("cannot add a {} to {} while its components are being reset",
                        Engine::TypeName(type), entity.ToString()));
    }
}

bool World::IsDataIgnored(int componentPoolIdx) const {
    const IComponentPool* pool = FindPool(componentPoolIdx);
    if (!pool) {
        throw Engine::MissingKeyError(
            fmt::format("the world has no pool with index {}", componentPoolIdx));
    }
    return pool->IsDataIgnored();
}

IComponentPool& World::AddPool(int poolIdx, std::unique_ptr<IComponentPool> (*makePool)()) {
    componentPools.resize(std::max(Engine::Count(componentPools), poolIdx + 1));
    componentPools[poolIdx] = makePool();
    return *componentPools[poolIdx];
}

FilterBase* World::FindFilter(const std::type_info& type) const {
    return filterMap.GetFilterByType(type);
}

FilterBase& World::AddFilter(std::unique_ptr<FilterBase> filter) {
    FilterBase& added = *filters.emplace_back(std::move(filter));
    filterMap.AddFilter(added);
    return added;
}

void World::Detach(const Entity& entity, int poolIdx) {
    if (teardowns && FindTeardown(entity.idx)) {
        return; // the component is on its way out already
    }
    EntityData& record = Record(entity);
    const std::span components = record.components.Items();
    const auto entry = std::ranges::find(components, poolIdx, &ComponentIdx::poolIdx);
    const int slot = entry->idx;
    record.components.SwapRemove(static_cast<int>(entry - components.begin()));
    record.componentMask.ClearBit(poolIdx);
    try {
        componentPools[poolIdx]->RecycleComp(slot);
    } catch (...) {
        UpdateFiltersAfterRemoval(entity, poolIdx);
        throw;
    }
    UpdateFiltersAfterRemoval(entity, poolIdx);
}

void World::UpdateFiltersAfterRemoval(const Entity& entity, int poolIdx) {
    if (!IsEntityAlive(entity)) {
        return; // destroyed by the reset hook
    }
    EntityData& record = Record(entity);
    BitSet& mask = record.componentMask;
    if (mask.IsSet(poolIdx)) {
        // The hook added the type again, in a new slot: rows that cache the old one must go.
        mask.ClearBit(poolIdx);
        LeaveIncompatibleFilters(entity, record);
        mask.SetBit(poolIdx);
        JoinCompatibleFilters(entity, record, filterMap.GetFiltersIncluded(poolIdx));
    } else {
        LeaveIncompatibleFilters(entity, record);
        JoinCompatibleFilters(entity, record, filterMap.GetFiltersExcluded(poolIdx));
    }
}

void World::LeaveAllFilters(const Entity& entity, std::span<const int> memberships) {
    for (const int filterIdx : memberships) {
        filters[filterIdx]->OnRemoveEntity(entity);
    }
}

void World::ThrowAddToDeadEntity(const Entity& entity, const std::type_info& type) {
    throw Engine::InvalidOperationError(fmt::format("cannot add a {} to {}, which was destroyed",
                                                    Engine::TypeName(type), entity.ToString()));
}

void World::ThrowMissingComponent(const Entity& entity, const std::type_info& type) const {
    throw Engine::MissingKeyError(fmt::format("{} has no {}{}", entity.ToString(),
                                              Engine::TypeName(type),
                                              IsEntityAlive(entity) ? "" : ": it was destroyed"));
}

} // namespace Vemor::Ecs
