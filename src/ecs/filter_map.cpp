/*
 * Indexes a filter under its class and under the pool indices that its mask names.
 */
#include "ecs/filter_map.h"

#include "ecs/filter_base.h"
#include "engine/core/errors.h"
#include "engine/core/type_name.h"

#include <fmt/core.h>

namespace Vemor::Ecs {

void FilterMap::AddFilter(FilterBase& filter) {
    // The key is the run-time class, since typeid looks through a reference to a polymorphic type.
    // Inserting it first makes a duplicate throw before either per-type map is touched.
    if (!filterMap.emplace(typeid(filter), &filter).second) {
        throw Engine::DuplicateKeyError(
            fmt::format("there is already a {}", Engine::TypeName(typeid(filter))));
    }
    for (const int poolIdx : filter.filterMask.includedCompPoolIdxList) {
        filterIncludeMap.Set(poolIdx).push_back(&filter);
    }
    for (const int poolIdx : filter.filterMask.excludedCompPoolIdxList) {
        filterExcludedMap.Set(poolIdx).push_back(&filter);
    }
}

FilterBase* FilterMap::GetFilterByType(const std::type_info& type) const {
    const auto found = filterMap.find(type);
    return found != filterMap.end() ? found->second : nullptr;
}

} // namespace Vemor::Ecs
