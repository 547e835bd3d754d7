#pragma once

#include "engine/core/errors.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;

/// Why play would pass over `component`, said as of the object that it lies on: " has
/// \"enabled\": false", " has \"add\": false", ", which has \"active\": false" or ", below
/// \"Boat\", which has \"active\": false"; empty when it is switched on, added, and on an object
/// switched on with all above it. The switches of `uncounted` and of all above it do not count: of
/// an object that play switches on itself before it looks, or of the one whose own component asks.
std::string SwitchedOff(const Component& component, const Object* uncounted = nullptr);

/// A component that an object must hold, and where play looks for it.
struct Holding {
    const std::type_info* type; // null for a class given by its name
    std::string_view typeName;  // that name, as files give it: a literal
    bool orBelow; // on the object itself, or on it or an active object below it, the first found
    /// Whether a component is of the class. Null for a class that is given by its name, where the
    /// declaring code cannot see the class itself; that matches the class exactly.
    bool (*is)(const Component& component);
    /// What play further asks of the one that it takes, as that a collider is a trigger, and how
    /// a refusal says it, as " that is a trigger": a literal. Null for nothing.
    bool (*suits)(const Component& component) = nullptr;
    std::string_view such;
    /// Why the record's component needs it beside it, where that is not that it takes it, as ",
    /// to which this TriggerSerialized gives them": a literal. Empty for the default.
    std::string_view why;
    /// Of what a component finds in the scene: whether play takes it whatever the switches of its
    /// object and of those above it, and asks only that it is enabled and added.
    bool onAnyObject = false;

    template <class T>
    static Holding Of(bool orBelow) {
        return {&typeid(T), {}, orBelow, [](const Component& component) {
                    return dynamic_cast<const T*>(&component) != nullptr;
                }};
    }
    /// Of a T that also suits, as `such` says.
    template <class T>
    static Holding Of(bool orBelow, bool (*suits)(const Component& component),
                      std::string_view such) {
        Holding holding = Of<T>(orBelow);
        holding.suits = suits;
        holding.such = such;
        return holding;
    }

    std::string Name() const { return type ? TypeName(*type) : std::string(typeName); }
    /// Whether the component is one, and suits.
    bool Matches(const Component& component) const;

    /// The one that play takes from `object`: the first on it that suits, and where play looks
    /// below, then the first on the objects below, depth first. Those below an object that is
    /// switched off count only with `evenSwitchedOff`, for a refusal to name. Null for none.
    const Component* Find(const Object& object, bool evenSwitchedOff = false) const;

    /// Empty when `object` holds one where play looks, switched on (see SwitchedOff); else what
    /// it lacks, with `why` play needs it, as "holds no Marker on it or below it, which play takes
    /// from it" or "holds no Marker that is switched on, which play takes from it: the one on
    /// \"Flag\" has \"enabled\": false"; the one found is named by its class where that is not
    /// the name of the holding. `uncounted` is as for SwitchedOff.
    std::string Lack(const Object& object, std::string_view why,
                     const Object* uncounted = nullptr) const;
};

/// What play relies on in one field, beyond its type: a component declares these where it lists
/// the field, and the loader checks each of them. In a list, each applies to every element.
struct FieldDemands {
    bool notNull = false;
    bool destroyedByPlay = false;  // play destroys the object named, with all below it
    bool active = false;           // play takes the object named as the scene starts
    bool lasting = false;          // play keeps and follows what it places from the template named
    bool notEmpty = false;         // of a list: play needs at least one entry
    bool switchedOnByPlay = false; // play switches on the object named before it looks in it
    bool endsItself = false;       // play leaves each copy of the template named to destroy itself
    std::vector<Holding> holdings;

    bool Any() const {
        return notNull || destroyedByPlay || active || lasting || endsItself || !holdings.empty();
    }
    /// Whether play follows the reference after the load, beyond destroying what it names.
    bool Followed() const { return notNull || active || lasting || !holdings.empty(); }
};

/// What a component's demands are checked against.
struct DemandScope {
    const Component* holder; // null for a record that a file gives alone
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
/// named as such. `named` is the component that the field names on `target`, if it names one.
void CheckTarget(const Object& target, const Component* named, bool isTemplate,
                 const std::string& place, const FieldDemands& demands, const DemandScope& scope);

[[noreturn]] void FailNull(const std::string& place);
[[noreturn]] void FailEmpty(const std::string& place);

} // namespace Engine
