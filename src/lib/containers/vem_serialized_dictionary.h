/*
 * Lets a hash map be authored and cloned as two parallel lists. The map is what callers use, while
 * keyData and valueData only carry its contents through the FieldCodec, which fills the lists
 * before a copy and rebuilds the map after a read or copy.
 */
#pragma once

#include "engine/scene/fields.h"

#include <algorithm>
#include <concepts>
#include <unordered_map>
#include <vector>

/// Base of hash maps that are authored fields, given as `{"keyData": [...], "valueData": [...]}`.
/// A later duplicate key wins, and the surplus of the longer list is ignored.
template <class TKey, class TValue>
class VemSerializedDictionary : public std::unordered_map<TKey, TValue> {
protected:
    VemSerializedDictionary() = default;

private:
    template <class>
    friend struct Engine::FieldCodec;

    Engine::Fields StoredFields() {
        Engine::Fields fields;
        fields("keyData", keyData);
        fields("valueData", valueData);
        return fields;
    }

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        // Keys [a, b, a] with values [1, 2, 3] give a=3 and b=2; with only two values, the third
        // key is dropped.
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) {
            this->insert_or_assign(keyData[i], valueData[i]);
        }
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};

namespace Engine {

template <class T>
requires std::derived_from<T,
                           VemSerializedDictionary<typename T::key_type, typename T::mapped_type>>
struct FieldCodec<T> {
    static void Read(T& value, const FieldSource& source) {
        source.ReadRecord(value.StoredFields());
        value.OnAfterDeserialize();
    }

    static void Copy(T& to, T& from, const CloneMap& map) {
        // The source's lists may be older than its map, so they are refilled first, which is why
        // from is not const.
        from.OnBeforeSerialize();
        to.StoredFields().CopyFrom(from.StoredFields(), map);
        to.OnAfterDeserialize();
    }
};

} // namespace Engine
