#include "engine/scene/placed_templates.h"

#include "engine/core/errors.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>

namespace Engine {
namespace {

/// Each template that the component's fields give, at the first place that gives it.
std::vector<std::pair<std::string, Template>> TemplatesOf(Component& component) {
    std::vector<std::pair<std::string, Template>> given;
    Fields::Of(component).VisitTemplates([&](const std::string& place, Template placed) {
        if (placed &&
            std::ranges::count(given, placed, &std::pair<std::string, Template>::second) == 0) {
            given.emplace_back(place, placed);
        }
    });
    return given;
}

/// Its objects and components, leaving out what they place.
std::size_t OwnParts(const Object& object) {
    std::size_t parts = 1 + object.Components().size();
    for (const Transform* child : object.GetTransform().Children()) {
        parts += OwnParts(child->Owner());
    }
    return parts;
}

} // namespace

void PlacedTemplates::Spend(Component& placer, SceneBudget& budget) {
    for (const auto& [place, placed] : TemplatesOf(placer)) {
        const std::optional<std::size_t> times = placer.TimesPlaced(placed);
        if (times == 0u) {
            continue;
        }
        route.push_back(place);
        if (const auto again = std::ranges::find(open, placed.Get()); again != open.end()) {
            // Each turn of the round makes every template in it once more, without end.
            RefuseRemaker(*placed);
            const std::size_t parts =
                std::transform_reduce(again, open.end(), std::size_t{0}, std::plus{},
                                      [](const Object* each) { return OwnParts(*each); });
            RefuseMany(parts, "as it places itself by way of what it places, at each turn");
            std::set<const Object*> seen;
            if (Counts(*placed, seen)) {
                throw ArgumentError(fmt::format(
                    "{} places a template that places it in turn, and holds something that a "
                    "scene's budget counts",
                    Route()));
            }
        } else if (const SceneBudget& weight = WeightOf(*placed); times) {
            budget.Spend(weight, *times);
        } else {
            RefuseRemaker(*placed);
            if (weight.HasSpent(&PlacedParts)) {
                throw ArgumentError(fmt::format("{} holds something that a scene's budget counts, "
                                                "which play would place again and again",
                                                Route()));
            }
            RefuseMany(weight.Spent(PlacedParts), "as play places it again and again");
        }
        route.pop_back();
    }
}

const SceneBudget& PlacedTemplates::WeightOf(const Object& placed) {
    if (const auto found = weights.find(&placed); found != weights.end()) {
        return found->second;
    }
    open.push_back(&placed);
    SceneBudget weight;
    Weigh(placed, weight);
    open.pop_back();
    return weights.emplace(&placed, std::move(weight)).first->second;
}

void PlacedTemplates::RefuseMany(std::size_t parts, std::string_view why) const {
    if (parts > MostPartsPlacedAgain) {
        throw ArgumentError(fmt::format("{} may make at most {} objects and components, {}, not {}",
                                        Route(), MostPartsPlacedAgain, why, parts));
    }
}

void PlacedTemplates::RefuseRemaker(const Object& placed) const {
    std::set<const Object*> seen;
    if (const Component* remaker = Remaker(placed, seen)) {
        throw ArgumentError(fmt::format("{} holds a {}, which remakes the scene, in a template "
                                        "that play places again and again",
                                        Route(), TypeName(remaker->Type().info)));
    }
}

void PlacedTemplates::Weigh(const Object& object, SceneBudget& weight) {
    weight.Spend(PlacedParts, 1 + object.Components().size());
    for (const auto& component : object.Components()) {
        component->Spend(weight);
        Spend(*component, weight);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        Weigh(child->Owner(), weight);
    }
}

bool PlacedTemplates::Counts(const Object& placed, std::set<const Object*>& seen) {
    if (!seen.insert(&placed).second) {
        return false;
    }
    for (const auto& component : placed.Components()) {
        SceneBudget spent;
        component->Spend(spent);
        if (spent.HasSpent()) {
            return true;
        }
        for (const auto& [place, next] : TemplatesOf(*component)) {
            if (component->TimesPlaced(next) != 0u && Counts(*next, seen)) {
                return true;
            }
        }
    }
    return std::ranges::any_of(placed.GetTransform().Children(), [&](const Transform* child) {
        return Counts(child->Owner(), seen);
    });
}

const Component* PlacedTemplates::Remaker(const Object& placed, std::set<const Object*>& seen) {
    if (!seen.insert(&placed).second) {
        return nullptr;
    }
    for (const auto& component : placed.Components()) {
        if (component->Type().remakesScene) {
            return component.get();
        }
        for (const auto& [place, next] : TemplatesOf(*component)) {
            if (component->TimesPlaced(next) != 0u) {
                if (const Component* found = Remaker(*next, seen)) {
                    return found;
                }
            }
        }
    }
    for (const Transform* child : placed.GetTransform().Children()) {
        if (const Component* found = Remaker(child->Owner(), seen)) {
            return found;
        }
    }
    return nullptr;
}

std::string PlacedTemplates::Route() const {
    return fmt::format("{}", fmt::join(route, "'s "));
}

} // namespace Engine
