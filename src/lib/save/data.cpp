#include "lib/save/data.h"

#include "lib/save/damaged_save_error.h"

namespace VemorLib::DataManagement {
namespace {

void ForEachTable(auto& data, auto& saved, auto visit) {
    visit(data.intTable, saved.intKeys, saved.intValues);
    visit(data.longTable, saved.longKeys, saved.longValues);
    visit(data.boolTable, saved.boolKeys, saved.boolValues);
    visit(data.stringTable, saved.stringKeys, saved.stringValues);
    visit(data.floatTable, saved.floatKeys, saved.floatValues);
    visit(data.intListTable, saved.intListKeys, saved.intListValues);
    visit(data.stringListTable, saved.stringListKeys, saved.stringListValues);
    visit(data.floatListTable, saved.floatListKeys, saved.floatListValues);
}

template <class T>
T Unwrap(const T& value) {
    return value;
}

template <class T>
std::vector<T> Unwrap(const SerializableData::List<T>& wrapper) {
    return wrapper.list;
}

constexpr auto SerializeDic = [](const auto& table, auto& keys, auto& values) {
    for (const auto& [key, value] : table.Entries()) {
        keys.push_back(key);
        values.push_back({value});
    }
};

constexpr auto DeserializeDic = [](auto& table, const auto& keys, const auto& values) {
    if (keys.size() < values.size()) {
        throw DamagedSaveError("a value has no key");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (table.Find(keys[i])) {
            throw DamagedSaveError("a key is stored twice");
        }
        table.GetVal(keys[i], Unwrap(values[i]));
    }
};

} // namespace

Data::Data(const SerializableData& saved) {
    ForEachTable(*this, saved, DeserializeDic);
}

SerializableData Data::Serialize() const {
    SerializableData saved;
    ForEachTable(*this, saved, SerializeDic);
    return saved;
}

} // namespace VemorLib::DataManagement
