/*
 * Reads typed values out of a JSON tree. A JsonSource stands for one value and carries the trail
 * of steps that led to it, so that a failure can say where it happened. Stepping into a member or
 * element makes a new source with a longer trail, while the reading methods check the value's kind
 * before converting it. Objects, templates and assets are looked up through the links, which can
 * be exchanged without losing the place.
 */
#include "engine/assets/json_source.h"

#include "engine/assets/asset_cache.h"
#include "engine/core/escaped.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace Engine {
namespace {

/// Enough of a value to recognise it by.
std::string Excerpt(const Json& value) {
    constexpr std::size_t MaxLength = 40;
    // Everything outside ASCII is written as an escape, so the cut below cannot split a character.
    // Invalid UTF-8 is replaced instead of throwing, which would hide the failure being reported.
    const std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    return text.size() <= MaxLength ? text : text.substr(0, MaxLength) + "...";
}

// Compares as double, so that 3000000000 is refused for an int before any conversion could change
// it. The lower bound is lowest(), because min() of a float is a tiny positive number.
template <class Number>
bool Fits(const Json& value) {
    return value.is_number() && value.get<double>() >= std::numeric_limits<Number>::lowest() &&
           value.get<double>() <= std::numeric_limits<Number>::max();
}

// A colour without alpha is completed to an opaque one: "#ff8000" becomes "#ff8000ff" and gives 1,
// about 0.502, 0 and 1. The text is taken by value because it may be extended.
std::optional<Color> ParseColor(std::string text) {
    if (text.size() == std::size("#rrggbb") - 1) {
        text += "ff";
    }
    // The length is tested first, so front() is never called on an empty text.
    if (text.size() != std::size("#rrggbbaa") - 1 || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, which refuses a text with a stray letter such as "#12345g".
    // Eight hex digits fill exactly 32 bits, so the number cannot overflow.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    const auto channel = [rgba](int shift) {
        return static_cast<float>(rgba >> shift & 0xff) / 255.0f;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

// Keeps the address of the links, so they must outlive the copy and the sources made from it.
JsonSource JsonSource::With(const Links& otherLinks) const {
    JsonSource copy = *this;
    copy.links = &otherLinks;
    return copy;
}

// The new source points at the inner value without copying it, so the tree must stay alive and
// unchanged while sources are in use.
JsonSource JsonSource::Inner(const Json& inner, std::string_view step) const {
    JsonSource source = *this;
    source.value = &inner;
    source.trail += step;
    return source;
}

// The dot is left out at the root, and list steps bring their own brackets, which gives trails
// like items[2].name.
JsonSource JsonSource::Member(std::string_view name, const Json& inner) const {
    return Inner(inner, fmt::format("{}{}", trail.empty() ? "" : ".", Escaped(name)));
}

std::string JsonSource::Place() const {
    const std::string shown = Escaped(file->path);
    return trail.empty() ? shown : shown + ": " + trail;
}

// Callers carry on as if the check held, so Fail must not return. The excerpt is made only on
// failure.
void JsonSource::Expect(bool holds, std::string_view expected) const {
    if (!holds) {
        Fail(fmt::format("expected {}, not {}", expected, Excerpt(*value)));
    }
}

void JsonSource::ExpectRecord() const {
    Expect(value->is_object(), "a record");
}

void JsonSource::AllowOnly(Names names) const {
    RejectUnknownMembers(names);
}

void JsonSource::RejectUnknownMembers(std::span<const std::string_view> known) const {
    ExpectRecord();
    for (const auto& [name, inner] : value->items()) {
        if (std::ranges::find(known, name) == known.end()) {
            // Fails from the member's own source, so the place shown is the unknown field and not
            // the record around it.
            Member(name, inner)
                .Fail(fmt::format("unknown field; there are {}", fmt::join(known, ", ")));
        }
    }
}

// A member that is null counts as found; only an absent one gives nothing.
std::optional<JsonSource> JsonSource::Find(std::string_view member) const {
    ExpectRecord();
    const auto found = value->find(member);
    return found == value->end() ? std::nullopt : std::optional(Member(member, *found));
}

JsonSource JsonSource::Get(std::string_view member) const {
    std::optional<JsonSource> found = Find(member);
    if (!found) {
        Fail(fmt::format("\"{}\" is missing", member));
    }
    return *std::move(found);
}

std::vector<JsonSource> JsonSource::Elements() const {
    std::vector<JsonSource> elements;
    ReadList([&](const FieldSource& element) {
        // ReadList hands over sources made by Inner, so the cast holds. They are temporaries that
        // end with the call, hence the copy.
        elements.push_back(static_cast<const JsonSource&>(element));
    });
    return elements;
}

// Names in `reserved` are accepted but not read, which leaves them to the caller. Fields absent
// from the record are skipped and not touched.
void JsonSource::ReadFields(const Fields& fields, Names reserved) const {
    std::vector<std::string_view> known(reserved);
    for (const Field& field : fields.All()) {
        known.push_back(field.Name());
    }
    // Done before the first field is read, so a misspelled name fails without any field having
    // changed.
    RejectUnknownMembers(known);

    for (const Field& field : fields.All()) {
        const std::optional<JsonSource> member = Find(field.Name());
        if (!member || std::ranges::count(reserved, field.Name()) > 0) {
            continue;
        }
        try {
            field.Read(*member);
        } catch (const AssetError&) {
            throw; // it has its place already
        } catch (const std::exception& failure) {
            // Other exceptions carry just a message, so the member's place is added here.
            member->Fail(failure.what());
        }
    }
}

bool JsonSource::ReadBool() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

int JsonSource::ReadInt() const {
    // The kind is checked as well as the range: 2.0 is stored as a floating-point number and is
    // refused.
    Expect(value->is_number_integer() && Fits<int>(*value), "a whole number of 32 bits");
    return value->get<int>();
}

float JsonSource::ReadFloat() const {
    Expect(value->is_number(), "a number");
    // A separate check gives 1e39 a fitting message, since it is a number but beyond a float's
    // range.
    Expect(Fits<float>(*value), "a number that fits a float");
    return value->get<float>();
}

std::string JsonSource::ReadString() const {
    Expect(value->is_string(), "a text");
    return value->get<std::string>();
}

Color JsonSource::ReadColor() const {
    const std::optional<Color> color = ParseColor(value->is_string() ? ReadString() : "");
    Expect(color.has_value(), R"(a colour, "#rrggbb" or "#rrggbbaa")");
    return *color;
}

void JsonSource::ReadFloats(std::span<float> values) const {
    // The sizes must match before reading, because `next` advances once per element with no check
    // of its own.
    Expect(value->is_array() && value->size() == values.size(),
           fmt::format("a list of {} numbers", values.size()));
    auto next = values.begin();
    ReadList([&](const FieldSource& element) { *next++ = element.ReadFloat(); });
}

void JsonSource::ReadList(const std::function<void(const FieldSource&)>& readElement) const {
    Expect(value->is_array(), "a list");
    for (std::size_t i = 0; i < value->size(); ++i) {
        readElement(Inner((*value)[i], fmt::format("[{}]", i)));
    }
}

// Null gives an empty result even where names cannot be looked up. An unset `find` means that this
// kind of thing has no names here, and is reported before the value is read as a text.
template <class Target>
Target JsonSource::Follow(const std::function<Target(std::string_view)>& find,
                          std::string_view kind) const {
    if (value->is_null()) {
        return nullptr;
    }
    if (!find) {
        Fail(fmt::format("{} cannot be named here", kind));
    }
    const std::string path = ReadString();
    return Blame([&] { return find(path); });
}

Ref<Object> JsonSource::ReadObject() const {
    return Follow(links->findObject, "an object");
}

Template JsonSource::ReadTemplate() const {
    return Follow(links->findTemplate, "a template");
}

std::shared_ptr<const void> JsonSource::ReadAsset(const std::type_info& type) const {
    // A record is the asset itself, written in place, while a text is a path to load. Null passes
    // through Follow and gives no asset.
    if (value->is_object()) {
        return links->assets.ReadInPlace(type, *this);
    }
    // The target type is spelled out because it cannot be deduced from a lambda.
    return Follow<std::shared_ptr<const void>>(
        [&](std::string_view path) { return links->assets.Load(type, path); }, "an asset");
}

} // namespace Engine
