#pragma once

#include "lib/save/serializable_data.h"
#include "lib/save/table.h"

namespace VemorLib::DataManagement {

/// The store as it is held in memory. Each kind of value has keys of its own.
class Data {
public:
    Table<std::int32_t> intTable;
    Table<std::int64_t> longTable;
    Table<bool> boolTable;
    Table<std::string> stringTable;
    Table<float> floatTable;
    Table<std::vector<std::int32_t>> intListTable;
    Table<std::vector<std::string>> stringListTable;
    Table<std::vector<float>> floatListTable;

    Data() = default;

    /// Keys without a value are dropped. A value without a key, or a key that has two values,
    /// throws DamagedSaveError.
    explicit Data(const SerializableData& saved);

    SerializableData Serialize() const;
};

} // namespace VemorLib::DataManagement
