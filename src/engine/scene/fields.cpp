/*
 * Carries each operation on a record's field list to its fields in the order they were listed:
 * copying into a clone, visiting templates and checking demands. It also reads texts and
 * rotations, and raises the failures that the codec templates in the header call for.
 */
#include "engine/scene/fields.h"

#include "engine/core/character_count.h"
#include "engine/core/escaped.h"
#include "engine/core/type_name.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::Name);
    return found == fields.end() ? nullptr : &*found;
}

void Fields::CopyFrom(const Fields& original, const CloneMap& map) const {
    // Pairs fields by position, so both lists must give the same fields in the same order.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].CopyFrom(original.fields[i], map);
    }
}

void Fields::VisitTemplates(const TemplateVisitor& visit, std::string_view prefix) const {
    for (const Field& field : fields) {
        field.VisitTemplates(visit, prefix);
    }
}

void Fields::Check(const DemandScope& scope, std::string_view prefix) const {
    for (const Field& field : fields) {
        field.Check(scope, prefix);
    }
    // The groups come after the single fields, so a fault in one field is reported first. The
    // place is the last name of the group: with a and b both null and the prefix "humans[2]." it
    // is "humans[2].b".
    for (const std::vector<std::string_view>& names : oneOfs) {
        if (std::ranges::all_of(names,
                                [&](std::string_view name) { return Find(name)->IsNull(); })) {
            throw FieldFault(std::string(prefix).append(names.back()),
                             fmt::format("{} are all null, and play follows the first that is set",
                                         fmt::join(names, ", ")));
        }
    }
}

void FieldCodec<std::string>::Read(std::string& value, const FieldSource& source) {
    // Reads into a local first, so `value` is unchanged when the text is too long.
    std::string text = source.ReadString();
    if (const std::size_t characters = CharacterCount(text); characters > MostTextCharacters) {
        source.Fail(fmt::format("a text may hold at most {} characters, not {}", MostTextCharacters,
                                characters));
    }
    value = std::move(text);
}

void FailLongList(const FieldSource& source) {
    source.Fail(fmt::format("a list may hold at most {} entries", MostListEntries));
}

void FieldCodec<Quat>::Read(Quat& value, const FieldSource& source) {
    Vec3 degrees{};
    FieldCodec<Vec3>::Read(degrees, source);
    value = Euler(degrees);
}

void FailMissingComponent(const FieldSource& source, const Object& object,
                          const std::type_info& type) {
    source.Fail(fmt::format("the object \"{}\" has no {}", Escaped(object.Name()), TypeName(type)));
}

} // namespace Engine
