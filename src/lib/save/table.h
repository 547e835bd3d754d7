#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace VemorLib::DataManagement {

/// A few values by key, in the order in which the keys were first stored. A reference to a value
/// is good for as long as the table lives, even once its key is removed. Finding a key takes the
/// same time however many the table holds.
template <class T>
class Table {
public:
    struct Entry {
        std::string key;
        T value;
    };

    Table() = default;
    Table(const Table& other) : entries(other.entries), removed(other.removed) { Reindex(); }
    Table& operator=(const Table& other) {
        Table copy(other);
        *this = std::move(copy);
        return *this;
    }
    // Moving keeps the entries where they are, and so the index good.
    Table(Table&&) noexcept = default;
    Table& operator=(Table&&) noexcept = default;
    ~Table() = default;

    /// Null when the key is missing.
    T* Find(std::string_view key) { return FindIn(index, key); }
    const T* Find(std::string_view key) const {
        if (index.empty()) { // as most tables are, which spares hashing the key
            return nullptr;
        }
        const auto place = index.find(key);
        return place == index.end() ? nullptr : &place->second->value;
    }

    /// Stores `def` first when the key is missing, as the last key.
    T& GetVal(std::string_view key, T def = {}) {
        if (T* value = Find(key)) {
            return *value;
        }
        if (const auto old = removedIndex.find(key); old != removedIndex.end()) {
            const auto entry = old->second;
            removedIndex.erase(old);
            entry->value = std::move(def);
            entries.splice(entries.end(), removed, entry);
        } else {
            entries.push_back({std::string(key), std::move(def)});
        }
        index.emplace(entries.back().key, std::prev(entries.end()));
        return entries.back().value;
    }

    /// The value stays where it is, emptied, for whoever still holds it, and is the key's again if
    /// the key is stored anew.
    void Remove(std::string_view key) {
        if (const auto place = index.find(key); place != index.end()) {
            const auto entry = place->second;
            index.erase(place);
            entry->value = T{};
            removed.splice(removed.end(), entries, entry);
            removedIndex.emplace(entry->key, entry);
        }
    }

    const std::list<Entry>& Entries() const { return entries; }

private:
    using Place = typename std::list<Entry>::iterator;
    /// By views of the entries' own keys, which stay where they are.
    using Index = std::unordered_map<std::string_view, Place>;

    static T* FindIn(Index& within, std::string_view key) {
        if (within.empty()) {
            return nullptr;
        }
        const auto place = within.find(key);
        return place == within.end() ? nullptr : &place->second->value;
    }

    void Reindex() {
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            index.emplace(entry->key, entry);
        }
        for (auto entry = removed.begin(); entry != removed.end(); ++entry) {
            removedIndex.emplace(entry->key, entry);
        }
    }

    std::list<Entry> entries;
    std::list<Entry> removed; // kept so that their values' references stay good
    Index index;              // of entries
    Index removedIndex;       // of removed
};

} // namespace VemorLib::DataManagement
