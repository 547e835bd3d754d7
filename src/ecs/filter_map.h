#pragma once

#include "ecs/unique_id_dic.h"

#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vemor::Ecs {

class FilterBase;

/// A world's index of its filters, so that a change to one component type consults only the
/// filters that name it. It does not own them.
class FilterMap {
public:
    /// Throws DuplicateKeyError, and changes nothing, for a second filter of the same class.
    void AddFilter(FilterBase& filter);

    /// In order of registration. Good until the next AddFilter.
    std::span<FilterBase* const> GetFiltersIncluded(int componentIdx) const {
        return filterIncludeMap.Get(componentIdx);
    }

    std::span<FilterBase* const> GetFiltersExcluded(int componentIdx) const {
        return filterExcludedMap.Get(componentIdx);
    }

    /// The filter of exactly that class, or null.
    FilterBase* GetFilterByType(const std::type_info& type) const;

private:
    static constexpr int InitialTypeCount = 128;

    UniqueIdDic<std::vector<FilterBase*>> filterIncludeMap{{}, InitialTypeCount};
    UniqueIdDic<std::vector<FilterBase*>> filterExcludedMap{{}, InitialTypeCount};
    std::unordered_map<std::type_index, FilterBase*> filterMap;
};

} // namespace Vemor::Ecs
