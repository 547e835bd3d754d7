#pragma once

// Private to engine/assets.

#include "engine/assets/json_file.h"
#include "engine/scene/fields.h"

#include <initializer_list>
#include <optional>

namespace Engine {

class AssetCache;

/// What the values of a file may point at. A finder throws AssetError for what is not there, and is
/// empty where its kind of reference makes no sense.
struct Links {
    AssetCache& assets;
    std::function<Template(std::string_view path)> findTemplate;
    std::function<Ref<Object>(std::string_view path)> findObject;
};

/// One value of a JSON file. The file and the links must outlive it.
class JsonSource final : public FieldSource {
public:
    using Names = std::initializer_list<std::string_view>;

    /// The file's top value.
    JsonSource(const JsonFile& file, const Links& links)
        : file(&file), value(&file.content), links(&links) {}

    /// The same value, with other things to point at.
    JsonSource With(const Links& otherLinks) const;

    const Json& Value() const { return *value; }

    /// Fails unless this is a record without any member but these.
    void AllowOnly(Names names) const;
    std::optional<JsonSource> Find(std::string_view member) const;
    /// Fails if the member is missing.
    JsonSource Get(std::string_view member) const;
    std::vector<JsonSource> Elements() const;

    /// Reads this value as a field of type T is read.
    template <class T>
    T As() const {
        T result{};
        FieldCodec<T>::Read(result, *this);
        return result;
    }

    template <class T>
    T GetOr(std::string_view member, T fallback) const {
        const std::optional<JsonSource> given = Find(member);
        return given ? given->As<T>() : fallback;
    }

    /// Runs `action`, and reports its failure as a fault of this value.
    template <class Action>
    decltype(auto) Blame(const Action& action) const {
        try {
            return action();
        } catch (const std::exception& failure) {
            Fail(failure.what());
        }
    }

    /// ReadRecord that passes over the members `reserved`.
    void ReadFields(const Fields& fields, Names reserved) const;

    bool ReadBool() const override;
    int ReadInt() const override;
    float ReadFloat() const override;
    std::string ReadString() const override;
    Color ReadColor() const override;
    void ReadFloats(std::span<float> values) const override;
    void ReadList(const std::function<void(const FieldSource&)>& readElement) const override;
    void ReadRecord(const Fields& fields) const override { ReadFields(fields, {}); }
    Ref<Object> ReadObject() const override;
    Template ReadTemplate() const override;
    std::shared_ptr<const void> ReadAsset(const std::type_info& type) const override;
    std::string Place() const override;

private:
    JsonSource Inner(const Json& inner, std::string_view step) const;
    JsonSource Member(std::string_view name, const Json& inner) const;
    void Expect(bool holds, std::string_view expected) const;
    void ExpectRecord() const;
    void RejectUnknownMembers(std::span<const std::string_view> known) const;

    template <class Target>
    Target Follow(const std::function<Target(std::string_view)>& find, std::string_view kind) const;

    const JsonFile* file;
    const Json* value;
    const Links* links;
    std::string trail; // from the file's top, as in "objects[2].name"
};

} // namespace Engine
