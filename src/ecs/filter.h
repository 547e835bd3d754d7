#pragma once

#include "ecs/filter_base.h"
#include "ecs/world.h"

#include <array>
#include <tuple>

namespace Vemor::Ecs {

/// The entities that have all of the included types. `Get1(i)` to `Get5(i)` give the components of
/// row `i` in the order of the type arguments; a reference is good until its pool next grows.
template <class... Included>
class Filter : public FilterBase {
    static_assert(sizeof...(Included) >= 1 && sizeof...(Included) <= 5);

public:
    /// The same filter without the entities that have any of the excluded types.
    template <class... Excluded>
    class Exclude;

    /// For World::GetFilter, which alone can make a filter that is kept current.
    Filter(World& world, int filterIdx)
        : FilterBase(world, filterIdx, Prepare(world)),
          pools{&world.GetComponentPool<Included>()...} {}

    auto& Get1(int i) const { return Get<0>(i); }
    auto& Get2(int i) const { return Get<1>(i); }
    auto& Get3(int i) const { return Get<2>(i); }
    auto& Get4(int i) const { return Get<3>(i); }
    auto& Get5(int i) const { return Get<4>(i); }

private:
    /// Builds the mask, and makes the pools that the rows will refer to.
    static FilterMask Prepare(World& world) {
        FilterMask mask;
        (mask.Include<Included>(), ...);
        (world.GetComponentPool<Included>(), ...);
        return mask;
    }

    template <int Column>
    auto& Get(int i) const {
        using Pool = ComponentPool<std::tuple_element_t<Column, std::tuple<Included...>>>;
        Pool& pool = static_cast<Pool&>(*pools[Column]);
        // The compiler can often prove this false inside a walk, which then runs without any test.
        if (i < 0 || i >= NumberOfEntities()) [[unlikely]] {
            return pool.GetComponent(GetComponentIdx(i, Column));
        }
        return pool.GetComponentUnchecked(Slots()[i * sizeof...(Included) + Column]);
    }

    const std::array<IComponentPool*, sizeof...(Included)> pools;
};

template <class... Included>
template <class... Excluded>
class Filter<Included...>::Exclude final : public Filter<Included...> {
    static_assert(sizeof...(Excluded) == 1 || sizeof...(Excluded) == 2);

public:
    Exclude(World& world, int filterIdx) : Filter(world, filterIdx) {
        (this->filterMask.template Exclude<Excluded>(), ...);
    }
};

} // namespace Vemor::Ecs
