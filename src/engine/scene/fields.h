#pragma once

#include "engine/core/escaped.h"
#include "engine/scene/asset.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/field_demands.h"
#include "engine/scene/field_source.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Every authored list holds at most this many entries, and every text this many characters, unless
/// its component allows fewer. Each entry may cost far more than the bytes that give it.
inline constexpr std::size_t MostListEntries = 1000;
inline constexpr std::size_t MostTextCharacters = 1000;

/// How a field of type T is read from a file and copied into a clone. Given here for:
/// - bool, int, float, std::string, Vec2, Vec3, Vec4, Color, and Quat (authored as Euler angles);
/// - Ref to an Object, a Transform or a component; Template; Asset;
/// - an enumeration with a function `std::span<const EnumName<E>> NamesOf(E)` beside it;
/// - a record with a member `void Describe(Fields&)`;
/// - a std::vector of any of these.
template <class T>
struct FieldCodec;

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;

template <class T>
inline constexpr bool IsHandle = false;
template <class T>
inline constexpr bool IsHandle<Ref<T>> = true;

/// Called with each template that a field gives, and its place, such as
/// "humans[2].deathEffectEntityPrefab".
using TemplateVisitor = std::function<void(const std::string& place, Template placed)>;

template <class T>
void VisitTemplates(T& value, const std::string& place, const TemplateVisitor& visit);

template <class T>
void CheckDemands(T& value, const std::string& place, const FieldDemands& demands,
                  const DemandScope& scope);

/// One authored field of one record.
class Field {
public:
    template <class T>
    Field(std::string_view name, T& value) : name(name), address(&value), type(&typeOf<T>) {}

    std::string_view Name() const { return name; }

    /// The value, if it is exactly a T.
    template <class T>
    T* As() const {
        return type == &typeOf<T> ? static_cast<T*>(address) : nullptr;
    }

    void Read(const FieldSource& source) const { type->read(address, source); }

    /// Also those in its lists and records.
    void VisitTemplates(const TemplateVisitor& visit, std::string_view prefix = {}) const {
        type->visitTemplates(address, std::string(prefix).append(name), visit);
    }

    /// `original` is the same field of another record.
    void CopyFrom(const Field& original, const CloneMap& map) const {
        type->copy(address, original.address, map);
    }

    // What play relies on, for a reference, a template or a list of them. Each returns the field,
    // so that they chain where the field is listed.

    /// Play follows it, so it may not be null.
    Field& NotNull() { return Demand(&FieldDemands::notNull); }
    /// What it names holds a T on its own object, where play takes it from.
    template <class T>
    Field& Holding() {
        demands.holdings.push_back(Engine::Holding::Of<T>(false));
        return *this;
    }
    /// What it names holds a T on its object or below it, where play looks for the first.
    template <class T>
    Field& HoldingBelow() {
        demands.holdings.push_back(Engine::Holding::Of<T>(true));
        return *this;
    }
    /// HoldingBelow, where play takes the first T that suits. `such` says how it suits, as " on
    /// the towers' layer": pass a literal.
    template <class T>
    Field& HoldingBelow(bool (*suits)(const Component& component), std::string_view such) {
        demands.holdings.push_back(Engine::Holding::Of<T>(true, suits, such));
        return *this;
    }
    /// Holding, for a class that the declaring code may not see, given as files name it. `typeName`
    /// must outlive the list: pass a literal.
    Field& Holding(std::string_view typeName) {
        demands.holdings.push_back({nullptr, typeName, false, nullptr});
        return *this;
    }
    /// HoldingBelow, for a class that the declaring code may not see, as Holding by its name.
    Field& HoldingBelow(std::string_view typeName) {
        demands.holdings.push_back({nullptr, typeName, true, nullptr});
        return *this;
    }
    /// Play destroys the object that it names, with all below it, so that may not hold the record's
    /// own component.
    Field& DestroyedByPlay() { return Demand(&FieldDemands::destroyedByPlay); }

    /// Play takes what it names as the scene starts, so that must be switched on, with all above
    /// it; a component named must be switched on and added too. A switch that switches off the
    /// record's own component as well does not count, as play then takes neither.
    Field& Active() { return Demand(&FieldDemands::active); }
    /// Play keeps what it places from the template that this names, and follows it, so nothing in
    /// the template may destroy its own object.
    Field& Lasting() { return Demand(&FieldDemands::lasting); }
    /// Play switches on the object that it names, or each copy that it places of the template,
    /// before it takes anything from it, so that object's own switch may be off.
    Field& SwitchedOnByPlay() { return Demand(&FieldDemands::switchedOnByPlay); }
    /// Play places copies of the template that this names again and again, and leaves each to
    /// destroy itself, so its root must hold something switched on that destroys its own object.
    Field& EndsItself() { return Demand(&FieldDemands::endsItself); }
    /// Of a list: play needs at least one entry in it.
    Field& NotEmpty() { return Demand(&FieldDemands::notEmpty); }

    /// Whether it is a reference or a template, and null.
    bool IsNull() const { return type->isNull(address); }

    /// Throws FieldFault where the value breaks a demand; nested records check their own.
    void Check(const DemandScope& scope, std::string_view prefix = {}) const {
        type->check(address, std::string(prefix).append(name), demands, scope);
    }

private:
    Field& Demand(bool FieldDemands::*demand) {
        demands.*demand = true;
        return *this;
    }

    struct Type {
        void (*read)(void* value, const FieldSource& source);
        void (*copy)(void* to, void* from, const CloneMap& map);
        void (*visitTemplates)(void* value, const std::string& place, const TemplateVisitor& visit);
        void (*check)(void* value, const std::string& place, const FieldDemands& demands,
                      const DemandScope& scope);
        bool (*isNull)(void* value);
    };

    template <class T>
    static constexpr Type typeOf{
        [](void* value, const FieldSource& source) {
            FieldCodec<T>::Read(*static_cast<T*>(value), source);
        },
        [](void* to, void* from, const CloneMap& map) {
            FieldCodec<T>::Copy(*static_cast<T*>(to), *static_cast<T*>(from), map);
        },
        [](void* value, const std::string& place, const TemplateVisitor& visit) {
            Engine::VisitTemplates(*static_cast<T*>(value), place, visit);
        },
        [](void* value, const std::string& place, const FieldDemands& demands,
           const DemandScope& scope) {
            Engine::CheckDemands(*static_cast<T*>(value), place, demands, scope);
        },
        [](void* value) {
            if constexpr (IsHandle<T>) {
                return !*static_cast<T*>(value);
            } else {
                return false;
            }
        }};

    std::string_view name;
    void* address;
    const Type* type;
    FieldDemands demands;
};

/// The authored fields of one record, as its Describe lists them. The one list serves loading,
/// error messages, cloning and animation.
class Fields {
public:
    template <class Record>
    static Fields Of(Record& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }

    /// `name` must outlive the list: pass a literal. The field is good for declaring what play
    /// relies on until the next is listed.
    template <class T>
    Field& operator()(std::string_view name, T& value) {
        return fields.emplace_back(name, value);
    }

    /// Play looks the record's component up among the active objects of its scene and takes the
    /// first T, so the scene must hold one.
    template <class T>
    void Finds() {
        foundInScene.push_back(Holding::Of<T>(true)); // on any active object of the scene
    }
    /// Finds, for a class that the declaring code may not see, given as files name it. `typeName`
    /// must outlive the list: pass a literal.
    void Finds(std::string_view typeName) {
        foundInScene.push_back({nullptr, typeName, true, nullptr});
    }
    /// Play takes a T from the object of the record's component, so that must hold one.
    template <class T>
    void Beside() {
        besides.push_back(Holding::Of<T>(false));
    }
    /// Beside, for a class that the declaring code may not see, given as files name it. `typeName`
    /// must outlive the list: pass a literal.
    void Beside(std::string_view typeName) {
        besides.push_back({nullptr, typeName, false, nullptr});
    }
    /// Beside, where play takes the first T on the object and needs it to suit. `such` says how it
    /// suits, as " that writes a UiText": pass a literal.
    template <class T>
    void Beside(bool (*suits)(const Component& component), std::string_view such) {
        besides.push_back(Holding::Of<T>(false, suits, such));
    }
    /// Beside, where play takes the first T that suits on the object or on an active object below
    /// it. `such` says how it suits, as " that is a trigger": pass a literal.
    template <class T>
    void BesideOrBelow(bool (*suits)(const Component& component), std::string_view such) {
        besides.push_back(Holding::Of<T>(true, suits, such));
    }
    /// Beside, for a component that play hands on to: what the record's component gathers goes to
    /// a T on the same object, which does the work, so that must hold one. A T may be a trait that
    /// classes take on, so `what` names any of them, as "component that takes the trigger's
    /// entries", and `why` says what it is given, as ", to which this TriggerSerialized gives
    /// them": pass literals.
    template <class T>
    void HandsOnTo(std::string_view what, std::string_view why) {
        Holding holding = Holding::Of<T>(false);
        holding.type = nullptr;
        holding.typeName = what;
        holding.why = why;
        besides.push_back(holding);
    }
    /// Finds, where play takes a T whether its object is switched on or not, as the baking of the
    /// navigation takes its areas.
    template <class T>
    void FindsOnAnyObject() {
        Holding holding = Holding::Of<T>(true);
        holding.onAnyObject = true;
        foundInScene.push_back(holding);
    }
    /// Finds, where play needs a T in the scene that suits, as a tower of one side. `such` says how
    /// it suits, as " of the side Enemy": pass a literal.
    template <class T>
    void Finds(bool (*suits)(const Component& component), std::string_view such) {
        foundInScene.push_back(Holding::Of<T>(true, suits, such));
    }
    /// Play follows the first of the fields so named that is set, so one must be. The names must
    /// be listed already.
    void OneOf(std::initializer_list<std::string_view> names) { oneOfs.emplace_back(names); }

    std::span<const Field> All() const { return fields; }
    const Field* Find(std::string_view name) const;

    /// `original` lists another record of the same type.
    void CopyFrom(const Fields& original, const CloneMap& map) const;

    /// Each place is the field's name after `prefix`.
    void VisitTemplates(const TemplateVisitor& visit, std::string_view prefix = {}) const;

    /// Throws FieldFault at the first field that breaks what play relies on.
    void Check(const DemandScope& scope, std::string_view prefix = {}) const;
    /// What play looks up in the scene, as Finds declared.
    std::span<const Holding> FoundInScene() const { return foundInScene; }
    /// What play takes from the object of the record's component, as Beside declared.
    std::span<const Holding> Besides() const { return besides; }

private:
    std::vector<Field> fields;
    std::vector<Holding> foundInScene;
    std::vector<Holding> besides;
    std::vector<std::vector<std::string_view>> oneOfs;
};

/// The authored name of one value of an enumeration.
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

/// Base of the codecs whose values hold no references into the scene.
template <class T>
struct PlainFieldCodec {
    static void Copy(T& to, const T& from, const CloneMap&) { to = from; }
};

/// Base of the codecs whose values a FieldSource gives directly.
template <class T, T (FieldSource::*read)() const>
struct DirectFieldCodec : PlainFieldCodec<T> {
    static void Read(T& value, const FieldSource& source) { value = (source.*read)(); }
};

template <>
struct FieldCodec<bool> : DirectFieldCodec<bool, &FieldSource::ReadBool> {};
template <>
struct FieldCodec<int> : DirectFieldCodec<int, &FieldSource::ReadInt> {};
template <>
struct FieldCodec<float> : DirectFieldCodec<float, &FieldSource::ReadFloat> {};
template <>
struct FieldCodec<std::string> : PlainFieldCodec<std::string> {
    static void Read(std::string& value, const FieldSource& source);
};
template <>
struct FieldCodec<Color> : DirectFieldCodec<Color, &FieldSource::ReadColor> {};
template <>
struct FieldCodec<Template> : DirectFieldCodec<Template, &FieldSource::ReadTemplate> {};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float>> : PlainFieldCodec<glm::vec<N, float>> {
    static void Read(glm::vec<N, float>& value, const FieldSource& source) {
        float numbers[N];
        source.ReadFloats(numbers);
        for (glm::length_t i = 0; i < N; ++i) {
            value[i] = numbers[i];
        }
    }
};

template <>
struct FieldCodec<Quat> : PlainFieldCodec<Quat> {
    static void Read(Quat& value, const FieldSource& source);
};

template <class T>
struct FieldCodec<Asset<T>> : PlainFieldCodec<Asset<T>> {
    static void Read(Asset<T>& value, const FieldSource& source) {
        value = std::static_pointer_cast<const T>(source.ReadAsset(typeid(T)));
    }
};

[[noreturn]] void FailMissingComponent(const FieldSource& source, const Object& object,
                                       const std::type_info& type);

/// A file names the object; a component reference takes that object's first T.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const FieldSource& source) {
        const Ref<Object> object = source.ReadObject();
        if (!object) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, Object>) {
            value = object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            value = object->GetTransform();
        } else if (value = object->GetComponent<T>(); !value) {
            FailMissingComponent(source, *object, typeid(T));
        }
    }

    static void Copy(Ref<T>& to, Ref<T> from, const CloneMap& map) { to = map.Repoint(from); }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> : PlainFieldCodec<E> {
    static void Read(E& value, const FieldSource& source) {
        const std::string given = source.ReadString();
        std::string choices;
        for (const EnumName<E>& entry : NamesOf(E{})) {
            if (entry.name == given) {
                value = entry.value;
                return;
            }
            choices.append(choices.empty() ? "" : ", ").append(entry.name);
        }
        source.Fail('"' + Escaped(given) + "\" is not one of " + choices);
    }
};

template <class Record>
requires requires(Record record, Fields fields) {
    record.Describe(fields);
}
struct FieldCodec<Record> {
    static void Read(Record& value, const FieldSource& source) {
        source.ReadRecord(Fields::Of(value));
    }

    static void Copy(Record& to, Record& from, const CloneMap& map) {
        Fields::Of(to).CopyFrom(Fields::Of(from), map);
    }
};

[[noreturn]] void FailLongList(const FieldSource& source);

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const FieldSource& source) {
        list.clear();
        source.ReadList([&](const FieldSource& element) {
            if (list.size() == MostListEntries) {
                FailLongList(source);
            }
            FieldCodec<T>::Read(list.emplace_back(), element);
        });
    }

    static void Copy(std::vector<T>& to, std::vector<T>& from, const CloneMap& map) {
        to.clear();
        for (T& element : from) {
            FieldCodec<T>::Copy(to.emplace_back(), element, map);
        }
    }
};

template <class T>
void CheckDemands(T& value, const std::string& place, const FieldDemands& demands,
                  const DemandScope& scope) {
    if constexpr (IsHandle<T>) {
        if (!value) {
            if (demands.notNull) {
                FailNull(place);
            }
        } else if (demands.Any()) {
            if constexpr (std::is_base_of_v<Component, typename T::Target>) {
                CheckTarget(value->Owner(), value.Get(), false, place, demands, scope);
            } else if constexpr (requires { value->Owner(); }) {
                CheckTarget(value->Owner(), nullptr, false, place, demands, scope);
            } else {
                CheckTarget(*value, nullptr, std::is_same_v<T, Template>, place, demands, scope);
            }
        }
    } else if constexpr (IsList<T>) {
        if (value.empty() && demands.notEmpty) {
            FailEmpty(place);
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            CheckDemands(value[i], place + '[' + std::to_string(i) + ']', demands, scope);
        }
    } else if constexpr (requires(T record, Fields fields) { record.Describe(fields); }) {
        Fields::Of(value).Check(scope, place + '.');
    }
}

template <class T>
void VisitTemplates(T& value, const std::string& place, const TemplateVisitor& visit) {
    if constexpr (std::is_same_v<T, Template>) {
        visit(place, value);
    } else if constexpr (IsList<T>) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            VisitTemplates(value[i], place + '[' + std::to_string(i) + ']', visit);
        }
    } else if constexpr (requires(T record, Fields fields) { record.Describe(fields); }) {
        Fields::Of(value).VisitTemplates(visit, place + '.');
    }
}

} // namespace Engine
