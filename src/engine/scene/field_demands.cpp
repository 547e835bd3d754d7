/*
 * Turns what play relies on in a field into checks on the object that the field names, and words
 * the refusal. CheckTarget tests the demands in a fixed order and throws FieldFault at the first
 * that is broken. The checks rest on walks of the transform tree: upwards for switches, as an
 * object counts as off when one above it is, and downwards, depth first, for components.
 * SwitchedOff and Lack return text rather than a flag, and an empty string means that nothing is
 * wrong.
 */
#include "engine/scene/field_demands.h"

#include "engine/core/escaped.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

/// The first component on `object` or below it that destroys its own object; null for none.
const Component* FindSelfDestroyer(const Object& object) {
    // An object's own components come before those of its children. Switches are ignored here, so
    // a component that is disabled or lies below a switched-off object is found too, and a
    // template under the `lasting` demand may not hold even that.
    for (const auto& component : object.Components()) {
        if (component->Type().destroysItsObject) {
            return component.get();
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (const Component* found = FindSelfDestroyer(child->Owner())) {
            return found;
        }
    }
    return nullptr;
}

/// The object itself, or the nearest above it, that is switched off; null for none. The switches of
/// `uncounted` and of all above it do not count.
const Object* FirstSwitchedOff(const Object& object, const Object* uncounted) {
    // Tests for `uncounted` before the switch, so that object ends the walk unjudged. With Flag
    // below Boat below Sea, and only Sea off, the result is Sea; with Boat as `uncounted` it is
    // null.
    for (const Transform* each = &object.GetTransform(); each; each = each->Parent().Get()) {
        if (&each->Owner() == uncounted) {
            break;
        }
        if (!each->Owner().IsActiveSelf()) {
            return &each->Owner();
        }
    }
    return nullptr;
}

/// The nearest object that holds both `holder` and `target`, on it or below it; null for none. Its
/// switches and those above it switch off the holder too, and play asks nothing of one that is off.
const Object* SharedBy(const Component* holder, const Object& target) {
    // Climbs from the holder, so the first object that also contains the target is the nearest.
    // For a holder on Boat and a target Flag, both directly below Sea, that is Sea: the switch of
    // Flag still counts, that of Sea does not. A null holder gives null, and then all switches
    // count.
    for (const Transform* each = holder ? &holder->GetTransform() : nullptr; each;
         each = each->Parent().Get()) {
        if (target.GetTransform().IsWithin(*each)) {
            return &each->Owner();
        }
    }
    return nullptr;
}

/// Throws FieldFault unless `target` holds on its own object, switched on, a component that
/// destroys it.
void RequireSelfDestroyer(const Object& target, const std::string& namedObject,
                          const std::string& place, const Object* uncounted) {
    // Keeps the first match that is switched off, only to name it in the refusal; one that is
    // switched on ends the search with success. Children are not searched, as destroying a child
    // would leave the root of the copy in place.
    const Component* off = nullptr;
    for (const auto& component : target.Components()) {
        if (component->Type().destroysItsObject) {
            if (SwitchedOff(*component, uncounted).empty()) {
                return;
            }
            off = off ? off : component.get();
        }
    }
    const std::string why =
        "while play places it again and again and leaves each copy to end itself";
    if (!off) {
        throw FieldFault(place,
                         fmt::format("{} holds nothing on its root that destroys its object, {}",
                                     namedObject, why));
    }
    throw FieldFault(place,
                     fmt::format("{} holds nothing on its root that is switched on and destroys "
                                 "its object, {}: the {} on \"{}\"{}",
                                 namedObject, why, TypeName(off->Type().info),
                                 Escaped(target.Name()), SwitchedOff(*off, uncounted)));
}

} // namespace

// Tests the component's own switches first, so `uncounted` never excuses those. The text begins
// with a space or a comma because callers append it to the quoted name of the component's object.
std::string SwitchedOff(const Component& component, const Object* uncounted) {
    if (!component.IsEnabled()) {
        return R"( has "enabled": false)";
    }
    if (const std::string_view field = component.LeftOutBy(); !field.empty()) {
        return fmt::format(R"( has "{}": false)", field);
    }
    for (const Transform* each = &component.GetTransform(); each; each = each->Parent().Get()) {
        const Object& object = each->Owner();
        if (&object == uncounted) {
            break;
        }
        if (!object.IsActiveSelf()) {
            return &object == &component.Owner()
                       ? std::string(R"(, which has "active": false)")
                       : fmt::format(R"(, below "{}", which has "active": false)",
                                     Escaped(object.Name()));
        }
    }
    return {};
}

bool Holding::Matches(const Component& component) const {
    // `suits` is called only once the class matches, so it may rely on the component being of that
    // class.
    const bool isOne = is ? is(component) : TypeName(component.Type().info) == typeName;
    return isOne && (!suits || suits(component));
}

// Returns the first match without asking whether it is enabled or whether `object` itself is
// active; Lack asks that of the result.
const Component* Holding::Find(const Object& object, bool evenSwitchedOff) const {
    for (const auto& component : object.Components()) {
        if (Matches(*component)) {
            return component.get();
        }
    }
    if (!orBelow) {
        return nullptr;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (evenSwitchedOff || child->Owner().IsActiveSelf()) {
            if (const Component* found = Find(child->Owner(), evenSwitchedOff)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::string Holding::Lack(const Object& object, std::string_view why,
                          const Object* uncounted) const {
    const std::string what =
        fmt::format("{}{}{}", Name(), such, orBelow ? " on it or below it" : "");
    // The first search goes where play looks, the second also into branches that are switched off,
    // just to name what lies there. Only the one found is judged: of two Markers on one object,
    // the first disabled, the result is a lack although the second is enabled.
    const Component* found = Find(object);
    found = found ? found : Find(object, true);
    if (!found) {
        return fmt::format("holds no {}{}", what, why);
    }
    if (const std::string off = SwitchedOff(*found, uncounted); !off.empty()) {
        const std::string foundType = TypeName(found->Type().info);
        return fmt::format("holds no {} that is switched on{}: the {} on \"{}\"{}", what, why,
                           foundType == Name() ? "one" : foundType, Escaped(found->Owner().Name()),
                           off);
    }
    return {};
}

void CheckTarget(const Object& target, const Component* named, bool isTemplate,
                 const std::string& place, const FieldDemands& demands, const DemandScope& scope) {
    const std::string namedObject = isTemplate
                                        ? "the template " + scope.nameOfTemplate(target)
                                        : fmt::format("the object \"{}\"", Escaped(target.Name()));
    // Exempts the target's own switch and those above it, both for the holdings and for the
    // self-destroyer check; switches below the target still count.
    const Object* uncounted = demands.switchedOnByPlay ? &target : nullptr;
    for (const Holding& holding : demands.holdings) {
        if (const std::string lack = holding.Lack(target, ", which play takes from it", uncounted);
            !lack.empty()) {
            throw FieldFault(place, namedObject + ' ' + lack);
        }
    }
    if (demands.destroyedByPlay && scope.holder &&
        scope.holder->GetTransform().IsWithin(target.GetTransform())) {
        throw FieldFault(place,
                         fmt::format("play destroys {}, with all below it, and so this {} too",
                                     namedObject, TypeName(scope.holder->Type().info)));
    }
    if (demands.active && !isTemplate) {
        const Object* shared = SharedBy(scope.holder, target);
        if (named) {
            if (const std::string off = SwitchedOff(*named, shared); !off.empty()) {
                throw FieldFault(
                    place, fmt::format("the {} on \"{}\"{}, and play needs it switched "
                                       "on",
                                       TypeName(named->Type().info), Escaped(target.Name()), off));
            }
        } else if (const Object* off = FirstSwitchedOff(target, shared)) {
            // For a target Flag below a switched-off Boat the message reads: the object "Flag"
            // lies below "Boat", which has "active": false. When Flag itself is off, the middle
            // part is left out.
            const std::string below =
                off == &target ? std::string()
                               : fmt::format(" lies below \"{}\", which", Escaped(off->Name()));
            throw FieldFault(place, fmt::format(R"({}{} has "active": false, and play takes it as )"
                                                "the scene starts",
                                                namedObject, below));
        }
    }
    if (demands.lasting) {
        if (const Component* doomed = FindSelfDestroyer(target)) {
            throw FieldFault(place,
                             fmt::format("{} holds a {} on \"{}\", which destroys its "
                                         "object, while play keeps and follows what it places",
                                         namedObject, TypeName(doomed->Type().info),
                                         Escaped(doomed->Owner().Name())));
        }
    }
    if (demands.endsItself) {
        RequireSelfDestroyer(target, namedObject, place, uncounted);
    }
    if (scope.named) {
        scope.named(target, place, demands);
    }
}

void FailNull(const std::string& place) {
    throw FieldFault(place, "must not be null, as play follows it");
}

void FailEmpty(const std::string& place) {
    throw FieldFault(place, "must hold at least one entry, as play needs one");
}

} // namespace Engine
