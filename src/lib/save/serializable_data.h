#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VemorLib::DataManagement {

/// The store as it is saved: for each kind, value i belongs to key i.
struct SerializableData {
    /// Values and member names of a text, each of which takes tens of bytes of memory however
    /// short it is: a save of a million keys holds two million, and the most that the store reads,
    /// 64 MiB, could otherwise hold thirty million. FromJson refuses a text that holds more.
    static constexpr std::size_t MaxItems = 2'500'000;

    template <class T>
    struct List {
        std::vector<T> list;
    };
    using IntList = List<std::int32_t>;
    using StringList = List<std::string>;
    using FloatList = List<float>;

    std::vector<std::int32_t> intValues;
    std::vector<std::string> intKeys;
    std::vector<bool> boolValues;
    std::vector<std::string> boolKeys;
    std::vector<std::int64_t> longValues;
    std::vector<std::string> longKeys;
    std::vector<std::string> stringValues;
    std::vector<std::string> stringKeys;
    std::vector<float> floatValues;
    std::vector<std::string> floatKeys;
    std::vector<IntList> intListValues;
    std::vector<std::string> intListKeys;
    std::vector<StringList> stringListValues;
    std::vector<std::string> stringListKeys;
    std::vector<FloatList> floatListValues;
    std::vector<std::string> floatListKeys;

    /// Compact, with the members in the order above. What JSON has no form for survives all the
    /// same: a float that is not finite is the string "NaN", "Infinity" or "-Infinity", and a
    /// string that is not UTF-8 is the array of its bytes.
    std::string ToJson() const;

    /// ToJson, but throws SaveLimitError where FromJson would refuse the text for holding more than
    /// MaxItems values and names. A string that is not UTF-8 holds a value for each of its bytes.
    std::string ToReadableJson() const;

    /// Missing members stay empty and unknown ones are ignored. Throws DamagedSaveError, naming the
    /// member whose value does not fit.
    static SerializableData FromJson(std::string_view text);
};

} // namespace VemorLib::DataManagement
