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

} // namespace

bool Holding::HeldBy(const Object& object) const {
    const bool own = holds ? holds(object)
                           : std::ranges::any_of(object.Components(), [&](const auto& component) {
                                 return TypeName(component->Type().info) == typeName;
                             });
    return own ||
           (orBelow &&
            std::ranges::any_of(object.GetTransform().Children(), [&](const Transform* child) {
                return child->Owner().IsActiveSelf() && HeldBy(child->Owner());
            }));
}

void CheckTarget(const Object& target, bool isTemplate, const std::string& place,
                 const FieldDemands& demands, const DemandScope& scope) {
    const std::string named = isTemplate ? "the template " + scope.nameOfTemplate(target)
                                         : fmt::format("the object \"{}\"", Escaped(target.Name()));
    for (const Holding& holding : demands.holdings) {
        if (!holding.HeldBy(target)) {
            throw FieldFault(place, fmt::format("{} holds no {}{}, which play takes from it", named,
                                                holding.Name(),
                                                holding.orBelow ? " on it or below it" : ""));
        }
    }
    if (demands.destroyedByPlay && scope.holder.GetTransform().IsWithin(target.GetTransform())) {
        throw FieldFault(place,
                         fmt::format("play destroys {}, with all below it, and so this {} too",
                                     named, TypeName(scope.holder.Type().info)));
    }
    if (demands.active && !isTemplate && !target.IsActiveWithAllAbove()) {
        throw FieldFault(place, fmt::format("{} is switched off, or lies below one that is, and "
                                            "play takes it as the scene starts",
                                            named));
    }
    if (demands.lasting) {
        if (const Component* doomed = FindSelfDestroyer(target)) {
            throw FieldFault(place,
                             fmt::format("{} holds a {} on \"{}\", which destroys its "
                                         "object, while play keeps and follows what it places",
                                         named, TypeName(doomed->Type().info),
                                         Escaped(doomed->Owner().Name())));
        }
    }
    if (scope.named) {
        scope.named(target, place, demands);
    }
}

void FailNull(const std::string& place) {
    throw FieldFault(place, "must not be null, as play follows it");
}

} // namespace Engine
