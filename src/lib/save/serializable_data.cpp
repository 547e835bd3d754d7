/*
 * Converts the lists of a SerializableData to JSON text and back. On the way out, TreeOf builds a
 * tree through the Codec of each member's type, which is then dumped; on the way in, Parse checks
 * the text as a whole and ReadMember hands each member to the same Codec. ForEachMember is the one
 * list of members that both ways share. Text that cannot be read ends in DamagedSaveError, whose
 * message names the member where one is to blame.
 */
#include "lib/save/serializable_data.h"

#include "engine/core/escaped.h"
#include "lib/save/damaged_save_error.h"
#include "lib/save/save_limit_error.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace VemorLib::DataManagement {
namespace {

/// Keeps members in order, and numbers in single precision so that a float has its own digits.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;
/// Takes the numbers that a float cannot, so that a text holding one can be told from one that is
/// not JSON.
using WideJson = nlohmann::basic_json<nlohmann::ordered_map>;

/// Far beyond any save, whose values lie five deep at the most; copying a deeper value could use up
/// the stack.
constexpr int MaxDepth = 32;
// Both ParseAs and ToReadableJson hold to this limit, so that a save is not written which the next
// load would refuse.
constexpr std::size_t MaxItems = SerializableData::MaxItems;
constexpr const char* ListMember = "list";

// JSON has no numbers for these, and the library would dump them as null, which Codec<float>::Read
// refuses. They are stored as strings instead.
constexpr std::pair<std::string_view, float> NonFiniteFloats[] = {
    {"NaN", std::numeric_limits<float>::quiet_NaN()},
    {"Infinity", std::numeric_limits<float>::infinity()},
    {"-Infinity", -std::numeric_limits<float>::infinity()},
};

// The order here is the order of the members in the text, since Json keeps them as inserted.
// `data` may be const, for writing, or not, for reading.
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

/// A value that does not fit its member, which is named where this is caught.
struct Misfit {
    // Completes the message that FromJson builds, as in "a value of intKeys is out of range". It
    // is a view, so it must point to text that outlives the throw, such as a literal.
    std::string_view reason;
};

void Expect(bool isFound, std::string_view reason) {
    if (!isFound) {
        throw Misfit{reason};
    }
}

/// Write and Read for one type of value.
template <class T>
struct Codec;

// A member that the object lacks leaves `value` as it was, which for a fresh SerializableData is
// an empty list.
template <class T>
void ReadMember(const Json& object, const char* name, T& value) {
    Expect(object.is_object(), "is not an object");
    if (const auto member = object.find(name); member != object.end()) {
        value = Codec<T>::Read(*member);
    }
}

// bool is an integral type too; this full specialization is chosen over the one for std::integral,
// so that 0 and 1 are not read as bools.
template <>
struct Codec<bool> {
    static Json Write(bool value) { return value; }

    static bool Read(const Json& json) {
        Expect(json.is_boolean(), "is not true or false");
        return json.get<bool>();
    }
};

template <std::integral T>
struct Codec<T> {
    static Json Write(T value) { return value; }

    static T Read(const Json& json) {
        // A whole number too long for 64 bits comes as a float.
        if (json.is_number_float()) {
            // This only picks the better message, as no float gets past the next check. 1e30 is
            // out of range, while 2.5 and 3.0 go on to be refused as not whole numbers.
            const float value = json.get<float>();
            Expect(value != std::trunc(value) || IsInRange(value), "is out of range");
        }
        Expect(json.is_number_integer(), "is not a whole number");
        // The parser stores numbers without a minus sign as unsigned and the rest as signed, so
        // each is fetched as its own type before it is compared. For a byte, 255 passes, while 256
        // and -1 are refused instead of wrapping round.
        Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                         : std::in_range<T>(json.get<std::int64_t>()),
               "is out of range");
        return json.get<T>();
    }

    // The limits are rounded when they become floats: for 32 bits, 2147483647 becomes 2147483648.
    // That can change only the message, never a value that is read.
    static bool IsInRange(float whole) {
        return whole >= static_cast<float>(std::numeric_limits<T>::min()) &&
               whole <= static_cast<float>(std::numeric_limits<T>::max());
    }
};

template <>
struct Codec<float> {
    static Json Write(float value) {
        for (const auto& [name, special] : NonFiniteFloats) {
            // A NaN equals nothing, itself included, so it needs a test of its own.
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
        // Whole numbers pass as well, so 3 is read as 3.0. A string other than the three names
        // fails here.
        Expect(json.is_number(), "is not a number");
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
        Expect(json.is_array(), "is not an array");
        std::vector<T> values;
        for (const Json& element : json) {
            values.push_back(Codec<T>::Read(element));
        }
        return values;
    }
};

// JSON text must be UTF-8, so a string with other bytes is written as an array of byte values: the
// bytes 0xFF 0x41 become [255,65]. Read tells the two forms apart by their JSON type, so no mark
// is needed and every string comes back byte for byte.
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
        Expect(json.is_string(), "is not a string");
        return json.get<std::string>();
    }

    // With its default settings, dump throws a type_error for a string that is not UTF-8. It is
    // called only for that check, and its text is dropped.
    static bool IsUtf8(const std::string& value) {
        try {
            Json(value).dump();
            return true;
        } catch (const Json::type_error&) {
            return false;
        }
    }
};

// A list within a list is wrapped in an object, as in {"list":[1,2]}. An object without that
// member is read as an empty list.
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

/// Gives up on a text nested more deeply than MaxDepth, or holding more than MaxItems.
template <class AnyJson>
AnyJson ParseAs(std::string_view text) {
    using Event = typename AnyJson::parse_event_t;
    std::size_t items = 0;
    // Called while the text is being parsed, so a text beyond the limits is given up before the
    // rest of its tree is built. Objects and arrays are not counted themselves: {"a":[1,2]} holds
    // three items, one name and two values.
    const auto limit = [&items](int depth, Event event, AnyJson&) {
        if (depth > MaxDepth) {
            throw DamagedSaveError("the text is nested too deeply");
        }
        if ((event == Event::key || event == Event::value) && ++items > MaxItems) {
            throw DamagedSaveError(
                fmt::format("the text holds more than {} values and names", MaxItems));
        }
        return true;
    };
    // Without exceptions, a syntax error or a number out of range gives a discarded value, which
    // Parse looks for. What `limit` throws still reaches the caller.
    return AnyJson::parse(text, limit, /*allow_exceptions=*/false);
}

/// Walks a text that Json refused, to find the member that holds a number out of its range:
/// beyond a float, or beyond any number.
class WideNumberFinder final : public nlohmann::json_sax<WideJson> {
public:
    /// Empty when the text holds no such number.
    std::string member;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    // Catches numbers that fit a double but not a float, such as 1e39. One beyond a double too,
    // such as 1e400, comes to parse_error instead.
    bool number_float(number_float_t value, const string_t&) override {
        return std::abs(value) <= std::numeric_limits<float>::max() || Found();
    }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t& name) override {
        // Only names in the outermost object are kept, so a number in
        // {"floatListValues":[{"list":[1e39]}]} is blamed on floatListValues and not on "list".
        if (depth == 1) {
            current = name;
        }
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        constexpr int NumberOverflow = 406;
        return error.id == NumberOverflow && Found();
    }

private:
    /// Stops the walk.
    bool Found() {
        // Returning false makes the parser stop, so the first such number is the one reported.
        member = current;
        return false;
    }
    bool Enter() {
        ++depth;
        return true;
    }
    bool Leave() {
        --depth;
        return true;
    }

    int depth = 0;
    std::string current;
};

/// Why a text that Json refused is damaged.
DamagedSaveError WhyNotParsed(std::string_view text) {
    WideNumberFinder finder;
    WideJson::sax_parse(text, &finder);
    if (!finder.member.empty()) {
        return DamagedSaveError(
            fmt::format("a value of {} is out of range", Engine::Escaped(finder.member)));
    }
    return DamagedSaveError("the text is not JSON");
}

Json Parse(std::string_view text) {
    if (text.empty()) {
        throw DamagedSaveError("the text is empty"); // our saves always hold every member
    }
    Json root = ParseAs<Json>(text);
    if (root.is_discarded()) {
        throw WhyNotParsed(text);
    }
    if (!root.is_object()) {
        throw DamagedSaveError("the text is not an object");
    }
    return root;
}

/// The values and member names that ParseAs counts in the text of `json`.
std::size_t ItemsOf(const Json& json) {
    std::size_t items = 0;
    if (json.is_object()) {
        for (const auto& [name, member] : json.items()) {
            items += 1 + ItemsOf(member);
        }
    } else if (json.is_array()) {
        for (const Json& element : json) {
            items += ItemsOf(element);
        }
    } else {
        items = 1;
    }
    return items;
}

// Every member is written, even when its list is empty.
Json TreeOf(const SerializableData& data) {
    Json root = Json::object();
    ForEachMember(data, [&]<class T>(const char* name, const T& list) {
        root[name] = Codec<T>::Write(list);
    });
    return root;
}

} // namespace

std::string SerializableData::ToJson() const {
    return TreeOf(*this).dump();
}

std::string SerializableData::ToReadableJson() const {
    const Json root = TreeOf(*this);
    // Checked on the tree, before any text is made of it.
    if (ItemsOf(root) > MaxItems) {
        throw SaveLimitError(fmt::format(
            "it would hold more than {} values and names, which no load takes", MaxItems));
    }
    return root.dump();
}

SerializableData SerializableData::FromJson(std::string_view text) {
    const Json root = Parse(text);
    SerializableData data;
    // Goes by the known names, so other members of the text are ignored. Codecs do not know which
    // member they read; the name is added here, where a Misfit becomes the error that callers see.
    ForEachMember(data, [&](const char* name, auto& list) {
        try {
            ReadMember(root, name, list);
        } catch (const Misfit& misfit) {
            throw DamagedSaveError(fmt::format("a value of {} {}", name, misfit.reason));
        }
    });
    return data;
}

} // namespace VemorLib::DataManagement
