#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace VemorLib::DataManagement {

/// A few values by key, in the order in which the keys were first stored. Nothing is ever removed,
/// and a reference to a value is good for as long as the table lives.
template <class T>
class Table {
public:
    struct Entry {
        std::string key;
        T value;
    };

    /// Null when the key is missing.
    T* Find(std::string_view key) {
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        return entry == entries.end() ? nullptr : &entry->value;
    }

    /// Stores `def` first when the key is missing.
    T& GetVal(std::string_view key, T def = {}) {
        if (T* value = Find(key)) {
            return *value;
        }
        entries.push_back({std::string(key), std::move(def)});
        return entries.back().value;
    }

    const std::deque<Entry>& Entries() const { return entries; }

private:
    std::deque<Entry> entries;
};

} // namespace VemorLib::DataManagement
