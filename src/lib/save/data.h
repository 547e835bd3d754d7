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

    /// Throws DamagedSaveError when a kind's keys and values are not of one length, or a key has
    /// two values.
    explicit Data(const SerializableData& saved);

    SerializableData Serialize() const;
};

} // namespace VemorLib::DataManagement
