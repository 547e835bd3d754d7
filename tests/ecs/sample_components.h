/*
 * Supplies small component types and helpers for tests: the samples differ only by type, Hooked
 * lets a test act while a component is being reset, and Rows reads a filter's entities in row
 * order.
 */
#pragma once

#include "ecs/component_markers.h"
#include "ecs/filter_base.h"

#include <functional>
#include <ostream>
#include <vector>

namespace Vemor::Ecs {

template <char Name>
struct Sample {
    int value = 0;
};

using A = Sample<'A'>;
using B = Sample<'B'>;
using C = Sample<'C'>;
using D = Sample<'D'>;

struct Tag : IComponentIgnoreData {
    int value = 0;
};

/// Runs whatever the test gave it as its reset hook.
template <int Id>
struct Hooked : IComponentCustomReset<Hooked<Id>> {
    std::function<void()> onReset;
    int value = 0;

    static void CustomReset(Hooked& comp) {
        if (comp.onReset) {
            comp.onReset();
        }
        // A type with its own reset hook has to clear itself; this also drops onReset, so a reused
        // slot does not run it again.
        comp = {};
    }
};

inline std::vector<Entity> Rows(const FilterBase& filter) {
    std::vector<Entity> rows;
    for (int i = 0; i < filter.NumberOfEntities(); ++i) {
        rows.push_back(filter.GetEntity(i));
    }
    return rows;
}

inline void PrintTo(const Entity& entity, std::ostream* out) {
    *out << entity.ToString();
}

} // namespace Vemor::Ecs
