#include "lib/save/serializable_data.h"

#include "lib/save/damaged_save_error.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace VemorLib::DataManagement {
namespace {

/// Keeps members in order, and numbers in single precision so that a float has its own digits.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

constexpr int MaxDepth = 32; // far beyond any save; copying a deeper value could use up the stack
constexpr const char* ListMember = "list";

constexpr std::pair<std::string_view, float> NonFiniteFloats[] = {
    {"NaN", std::numeric_limits<float>::quiet_NaN()},
    {"Infinity", std::numeric_limits<float>::infinity()},
    {"-Infinity", -std::numeric_limits<float>::infinity()},
};

void ForEachMember(auto& data, auto visit) {
    visit("intValues", data.intValues);
    visit("intKeys", data.intKeys);
    visit("boolValues", data.boolValues);
    visit("boolKeys", data.boolKeys);
    visit("longValues", data.longValues);
    visit("longKeys", data.longKeys);
    visit("stringValues", data.stringValues);
    visit("stringKeys", data.stringKeys);
    visit("floatValues", data.floatValues);
    visit("floatKeys", data.floatKeys);
    visit("intListValues", data.intListValues);
    visit("intListKeys", data.intListKeys);
    visit("stringListValues", data.stringListValues);
    visit("stringListKeys", data.stringListKeys);
    visit("floatListValues", data.floatListValues);
    visit("floatListKeys", data.floatListKeys);
}

void Expect(bool isFound, std::string_view expected) {
    if (!isFound) {
        throw DamagedSaveError(fmt::format("a value is not {}", expected));
    }
}

/// Write and Read for one type of value.
template <class T>
struct Codec;

template <class T>
void ReadMember(const Json& object, const char* name, T& value) {
    Expect(object.is_object(), "an object");
    if (const auto member = object.find(name); member != object.end()) {
        value = Codec<T>::Read(*member);
    }
}

template <>
struct Codec<bool> {
    static Json Write(bool value) { return value; }

    static bool Read(const Json& json) {
        Expect(json.is_boolean(), "true or false");
        return json.get<bool>();
    }
};

template <std::integral T>
struct Codec<T> {
    static Json Write(T value) { return value; }

    static T Read(const Json& json) {
        Expect(json.is_number_integer(), "a whole number");
        Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                         : std::in_range<T>(json.get<std::int64_t>()),
               "in range");
        return json.get<T>();
    }
};

template <>
struct Codec<float> {
    static Json Write(float value) {
        for (const auto& [name, special] : NonFiniteFloats) {
            if (value == special || (std::isnan(value) && std::isnan(special))) {
                return name;
            }
        }
        return value;
    }

    static float Read(const Json& json) {
        for (const auto& [name, special] : NonFiniteFloats) {
            if (json.is_string() && json.get_ref<const std::string&>() == name) {
                return special;
            }
        }
        Expect(json.is_number(), "a number");
        return json.get<float>();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const auto& value : values) {
            array.push_back(Codec<T>::Write(value));
        }
        return array;
    }

    static std::vector<T> Read(const Json& json) {
        Expect(json.is_array(), "an array");
        std::vector<T> values;
        for (const Json& element : json) {
            values.push_back(Codec<T>::Read(element));
        }
        return values;
    }
};

template <>
struct Codec<std::string> {
    using Bytes = std::vector<std::uint8_t>;

    static Json Write(const std::string& value) {
        return IsUtf8(value) ? Json(value) : Codec<Bytes>::Write({value.begin(), value.end()});
    }

    static std::string Read(const Json& json) {
        if (json.is_array()) {
            const Bytes bytes = Codec<Bytes>::Read(json);
            return {bytes.begin(), bytes.end()};
        }
        Expect(json.is_string(), "a string");
        return json.get<std::string>();
    }

    static bool IsUtf8(const std::string& value) {
        try {
            Json(value).dump();
            return true;
        } catch (const Json::type_error&) {
            return false;
        }
    }
};

template <class T>
struct Codec<SerializableData::List<T>> {
    static Json Write(const SerializableData::List<T>& value) {
        return Json::object({{ListMember, Codec<std::vector<T>>::Write(value.list)}});
    }

    static SerializableData::List<T> Read(const Json& json) {
        SerializableData::List<T> value;
        ReadMember(json, ListMember, value.list);
        return value;
    }
};

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) {
            throw DamagedSaveError("the text is nested too deeply");
        }
        return true;
    };
    Json root = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        throw DamagedSaveError("the text is not JSON");
    }
    return root;
}

} // namespace

std::string SerializableData::ToJson() const {
    Json root = Json::object();
    ForEachMember(*this, [&]<class T>(const char* name, const T& list) {
        root[name] = Codec<T>::Write(list);
    });
    return root.dump();
}

SerializableData SerializableData::FromJson(std::string_view text) {
    SerializableData data;
    if (!text.empty()) {
        const Json root = Parse(text);
        ForEachMember(data, [&](const char* name, auto& list) { ReadMember(root, name, list); });
    }
    return data;
}

} // namespace VemorLib::DataManagement
