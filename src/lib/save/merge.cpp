#include "lib/save/merge.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace VemorLib::DataManagement {
namespace {

constexpr auto Tables = std::tuple{
    &Data::intTable,   &Data::longTable,    &Data::boolTable,       &Data::stringTable,
    &Data::floatTable, &Data::intListTable, &Data::stringListTable, &Data::floatListTable};

template <class T>
bool IsSame(const T& one, const T& other) {
    return one == other;
}

/// By their bits, so that a NaN that nobody touched is no change.
bool IsSame(float one, float other) {
    return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other);
}

bool IsSame(const std::vector<float>& one, const std::vector<float>& other) {
    return std::ranges::equal(one, other, [](float a, float b) { return IsSame(a, b); });
}

template <class T>
void MergeTable(Table<T>& mine, const Table<T>& base, const Table<T>& defaults,
                const Table<T>& theirs) {
    std::vector<std::string> gone;
    for (const auto& [key, value] : mine.Entries()) {
        const T* before = base.Find(key);
        const bool wasSaved = before != nullptr;
        if (!wasSaved) {
            before = defaults.Find(key);
        }
        if (!before || !IsSame(value, *before)) {
            continue;
        }
        if (const T* saved = theirs.Find(key)) {
            *mine.Find(key) = *saved;
        } else if (wasSaved) {
            gone.push_back(key);
        }
    }
    for (const std::string& key : gone) {
        mine.Remove(key);
    }
    for (const auto& [key, value] : theirs.Entries()) {
        if (!mine.Find(key)) {
            mine.GetVal(key, value);
        }
    }
}

} // namespace

void MergeSaved(Data& mine, const Data& base, const Data& defaults, const Data& theirs) {
    std::apply(
        [&](auto... table) {
            (MergeTable(mine.*table, base.*table, defaults.*table, theirs.*table), ...);
        },
        Tables);
}

} // namespace VemorLib::DataManagement
