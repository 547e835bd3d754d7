/*
 * Converts the store between its tables in memory and the parallel key and value lists of the
 * saved form. Both directions walk the same list of kinds in ForEachTable, with SerializeDic or
 * DeserializeDic as the visitor. Loading checks each kind before filling its table.
 */
#include "lib/save/data.h"

#include "lib/save/damaged_save_error.h"

#include <fmt/core.h>

namespace VemorLib::DataManagement {
namespace {

/// Each kind's table with its key and value lists, and the name that the saved text gives it.
void ForEachTable(auto& data, auto& saved, auto visit) {
    // A kind without a line here would be neither saved nor loaded.
    visit(data.intTable, saved.intKeys, saved.intValues, "int");
    visit(data.longTable, saved.longKeys, saved.longValues, "long");
    visit(data.boolTable, saved.boolKeys, saved.boolValues, "bool");
    visit(data.stringTable, saved.stringKeys, saved.stringValues, "string");
    visit(data.floatTable, saved.floatKeys, saved.floatValues, "float");
    visit(data.intListTable, saved.intListKeys, saved.intListValues, "intList");
    visit(data.stringListTable, saved.stringListKeys, saved.stringListValues, "stringList");
    visit(data.floatListTable, saved.floatListKeys, saved.floatListValues, "floatList");
}

template <class T>
T Unboxed(const T& value) {
    return value;
}

// Overload resolution prefers this more specialized form for list wrappers; plain values take the
// one above.
template <class T>
std::vector<T> Unboxed(const SerializableData::List<T>& wrapper) {
    return wrapper.list;
}

constexpr auto SerializeDic = [](const auto& table, auto& keys, auto& values, const char*) {
    for (const auto& [key, value] : table.Entries()) {
        keys.push_back(key);
        values.push_back({value});
    }
};

constexpr auto DeserializeDic = [](auto& table, const auto& keys, const auto& values,
                                   const char* kind) {
    // Our own saves pair every key with a value: lists of other lengths were cut or mixed up.
    if (keys.size() != values.size()) {
        // Three keys with two values give "it holds 3 intKeys for 2 intValues".
        throw DamagedSaveError(fmt::format("it holds {} {}Keys for {} {}Values", keys.size(), kind,
                                           values.size(), kind));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // GetVal keeps a value that is already there, so without this check keys a, a with values
        // 1, 2 would quietly load as 1.
        if (table.Find(keys[i])) {
            throw DamagedSaveError("a key is stored twice");
        }
        table.GetVal(keys[i], Unboxed(values[i]));
    }
};

} // namespace

// A throw from any kind ends the construction, so no half-filled store gets out.
Data::Data(const SerializableData& saved) {
    ForEachTable(*this, saved, DeserializeDic);
}

SerializableData Data::Serialize() const {
    SerializableData saved;
    ForEachTable(*this, saved, SerializeDic);
    return saved;
}

} // namespace VemorLib::DataManagement
