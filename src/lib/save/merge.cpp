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

/// A list is handed out by reference, and so stays the store's when another copy removes its key.
template <class T>
constexpr bool IsHandedOut = false;
template <class Element>
constexpr bool IsHandedOut<std::vector<Element>> = true;

/// Whether `value` is what this copy would hold had it changed nothing but raise the key to
/// `floor`. With neither an earlier value nor a floor, the key is this copy's own.
template <class T>
bool IsUnchanged(const T& value, const T* before, const T* floor) {
    if (floor) {
        return IsSame(value, before ? std::max(*before, *floor) : *floor);
    }
    return before && IsSame(value, *before);
}

template <class T>
void MergeTable(Table<T>& mine, const Table<T>& base, Table<T>& defaults, const Table<T>& floors,
                const Table<T>& theirs) {
    std::vector<std::string> gone;
    for (const auto& [key, value] : mine.Entries()) {
        const T* before = base.Find(key);
        const bool wasSaved = before != nullptr;
        if (!wasSaved) {
            before = defaults.Find(key);
        }
        const T* floor = floors.Find(key);
        if (!IsUnchanged(value, before, floor)) {
            continue;
        }
        T& kept = *mine.Find(key);
        if (const T* saved = theirs.Find(key)) {
            kept = floor ? std::max(*saved, *floor) : *saved;
        } else if (floor) {
            kept = *floor;
        } else if (wasSaved && IsHandedOut<T>) {
            kept = T{};
            defaults.GetVal(key) = T{};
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

template <class T>
void ForgetMetIn(Table<T>& pending, const Table<T>& met) {
    std::vector<std::string> done;
    for (const auto& [key, value] : met.Entries()) {
        if (const T* now = pending.Find(key); now && IsSame(*now, value)) {
            done.push_back(key);
        }
    }
    for (const std::string& key : done) {
        pending.Remove(key);
    }
}

} // namespace

void MergeSaved(Data& mine, const Data& base, Data& defaults, const Data& floors,
                const Data& theirs) {
    std::apply(
        [&](auto... table) {
            (MergeTable(mine.*table, base.*table, defaults.*table, floors.*table, theirs.*table),
             ...);
        },
        Tables);
}

void ForgetMet(Data& pending, const Data& met) {
    std::apply([&](auto... table) { (ForgetMetIn(pending.*table, met.*table), ...); }, Tables);
}

} // namespace VemorLib::DataManagement
