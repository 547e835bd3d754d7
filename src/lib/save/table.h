#pragma once

#include <algorithm>
#include <list>
#include <string>
#include <string_view>
#include <utility>

namespace VemorLib::DataManagement {

/// A few values by key, in the order in which the keys were first stored. A reference to a value
/// is good for as long as the table lives, even once its key is removed.
template <class T>
class Table {
public:
    struct Entry {
        std::string key;
        T value;
    };

    /// Null when the key is missing.
    T* Find(std::string_view key) { return FindIn(entries, key); }
    const T* Find(std::string_view key) const {
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        return entry == entries.end() ? nullptr : &entry->value;
    }

    /// Stores `def` first when the key is missing, as the last key.
    T& GetVal(std::string_view key, T def = {}) {
        if (T* value = Find(key)) {
            return *value;
        }
        if (T* old = FindIn(removed, key)) {
            *old = std::move(def);
            entries.splice(entries.end(), removed, FindEntry(removed, key));
        } else {
            entries.push_back({std::string(key), std::move(def)});
        }
        return entries.back().value;
    }

    /// The value stays where it is, emptied, for whoever still holds it, and is the key's again if
    /// the key is stored anew.
    void Remove(std::string_view key) {
        if (const auto entry = FindEntry(entries, key); entry != entries.end()) {
            entry->value = T{};
            removed.splice(removed.end(), entries, entry);
        }
    }

    const std::list<Entry>& Entries() const { return entries; }

private:
    static auto FindEntry(std::list<Entry>& list, std::string_view key) {
        return std::ranges::find(list, key, &Entry::key);
    }
    static T* FindIn(std::list<Entry>& list, std::string_view key) {
        const auto entry = FindEntry(list, key);
        return entry == list.end() ? nullptr : &entry->value;
    }

    std::list<Entry> entries;
    std::list<Entry> removed; // kept so that their values' references stay good
};

} // namespace VemorLib::DataManagement
