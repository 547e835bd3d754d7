#pragma once

#include "engine/core/errors.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

/// A component that an object must hold, and where play looks for it.
struct Holding {
    const std::type_info* type; // null for a class given by its name
    std::string_view typeName;  // that name, as files give it: a literal
    bool orBelow; // on the object itself, or on it or an active object below it, the first found
    /// Whether the object itself holds one. Null for a class that is given by its name, where the
    /// declaring code cannot see the class itself; that matches the class exactly.
    bool (*holds)(const Object& object);

    template <class T>
    static Holding Of(bool orBelow) {
        return {&typeid(T), {}, orBelow, [](const Object& object) {
                    return static_cast<bool>(object.GetComponent<T>());
                }};
    }

    std::string Name() const { return type ? TypeName(*type) : std::string(typeName); }

    /// Whether `object` holds it where play looks.
    bool HeldBy(const Object& object) const;
};

/// What play relies on in one field, beyond its type: a component declares these where it lists
/// the field, and the loader checks each of them. In a list, each applies to every element.
struct FieldDemands {
    bool notNull = false;
    bool destroyedByPlay = false; // play destroys the object named, with all below it
    bool active = false;          // play takes the object named as the scene starts
    bool lasting = false;         // play keeps and follows what it places from the template named
    std::vector<Holding> holdings;

    bool Any() const {
        return notNull || destroyedByPlay || active || lasting || !holdings.empty();
    }
    /// Whether play follows the reference after the load, beyond destroying what it names.
    bool Followed() const { return notNull || active || lasting || !holdings.empty(); }
};

/// What a component's demands are checked against.
struct DemandScope {
    const Component& holder;
    /// How a refusal names a template, such as by its file.
    std::function<std::string(const Object& placed)> nameOfTemplate;
    /// If set, told of each object that a field with demands names, once its demands are met.
    std::function<void(const Object& target, const std::string& place, const FieldDemands&)> named =
        nullptr;
};

/// A field that breaks a demand: its place, such as "humans[2].humanEntityPrefab", and why.
class FieldFault : public ArgumentError {
public:
    FieldFault(std::string place, std::string problem)
        : ArgumentError(place + ": " + problem), place(std::move(place)),
          problem(std::move(problem)) {}

    std::string place;
    std::string problem;
};

/// Throws FieldFault if `target`, which the field at `place` names, breaks a demand. A template is
/// named as such.
void CheckTarget(const Object& target, bool isTemplate, const std::string& place,
                 const FieldDemands& demands, const DemandScope& scope);

[[noreturn]] void FailNull(const std::string& place);

} // namespace Engine
