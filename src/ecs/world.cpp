#include "ecs/world.h"

#include "ecs/filter_base.h"
#include "ecs/filter_map.h"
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

World::World()
    : entitiesData(EntityBufferSize), freeEntities(FreeEntityBufferSize),
      filterMap(std::make_unique<FilterMap>()) {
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
    Teardown* outer = nullptr;
};

void World::DestroyEntity(Entity entity) {
    if (IsEntityAlive(entity)) {
        TearDown(entity, true);
    }
}

void World::RemoveAllComponents(Entity entity) {
    if (IsEntityAlive(entity)) {
        TearDown(entity, false);
    }
}

// Flattened, like the upkeep after an addition: a crowd goes through both by the thousand.
[[gnu::flatten]] void World::TearDown(const Entity& entity, bool destroy) {
    if (Teardown* running = FindTeardown(entity.idx)) {
        // A reset hook of this very entity asks: the rest of its components go anyway.
        if (destroy && !running->destroyed) {
            running->destroyed = true;
            ++Record(entity).generationId;
        }
        return;
    }
    Teardown teardown{entity.idx, 0, false, teardowns};
    teardowns = &teardown;
    const struct Unlink {
        Teardown*& teardowns;
        ~Unlink() { teardowns = teardowns->outer; }
    } unlink{teardowns};

    LeaveAllFilters(entity, Record(entity));
    const std::exception_ptr failure = ResetComponents(teardown);

    EntityData& record = Record(entity);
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

std::exception_ptr World::ResetComponents(Teardown& teardown) {
    std::exception_ptr firstFailure;
    // The record is looked up for each one, since a hook may make entities and so move it.
    for (; teardown.nReset < entitiesData[teardown.idx].components.numberOfItems;
         ++teardown.nReset) {
        const ComponentIdx component = entitiesData[teardown.idx].components[teardown.nReset];
        try {
            componentPools[component.poolIdx]->RecycleComp(component.idx);
        } catch (...) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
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
    return filterMap->GetFilterByType(type);
}

FilterBase& World::AddFilter(std::unique_ptr<FilterBase> filter) {
    FilterBase& added = *filters.emplace_back(std::move(filter));
    filterMap->AddFilter(added);
    return added;
}

[[gnu::flatten]] void World::UpdateFiltersAfterAddition(const Entity& entity, EntityData& record,
                                                        int poolIdx) {
    LeaveIncompatibleFilters(entity, record);
    JoinCompatibleFilters(entity, record, filterMap->GetFiltersIncluded(poolIdx));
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
        JoinCompatibleFilters(entity, record, filterMap->GetFiltersIncluded(poolIdx));
    } else {
        LeaveIncompatibleFilters(entity, record);
        JoinCompatibleFilters(entity, record, filterMap->GetFiltersExcluded(poolIdx));
    }
}

void World::LeaveAllFilters(const Entity& entity, const EntityData& record) {
    for (const int filterIdx : record.filterIdxList.Items()) {
        filters[filterIdx]->OnRemoveEntity(entity);
    }
}

void World::LeaveIncompatibleFilters(const Entity& entity, EntityData& record) {
    for (int n = record.filterIdxList.numberOfItems - 1; n >= 0; --n) {
        FilterBase& filter = *filters[record.filterIdxList[n]];
        if (!filter.IsEntityCompatible(record.componentMask)) {
            filter.OnRemoveEntity(entity);
            record.filterIdxList.SwapRemove(n);
        }
    }
}

void World::JoinCompatibleFilters(const Entity& entity, EntityData& record,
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
