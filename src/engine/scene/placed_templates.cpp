/*
 * Limits what a component may place during play, following the templates its fields give and those
 * that they place in turn. Spend first refuses any template that leads to a component which
 * remakes the scene, then SpendOn charges the rest to the budget. SpendOn and WeightOf call each
 * other down the chain, and each finished weight is kept in `weights`. Templates still being
 * weighed stand in `open`, so meeting one again reveals a round, which is judged when its
 * outermost member is done. `route` holds the places passed on the way, for the error messages.
 */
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

} // namespace

void PlacedTemplates::Spend(Component& placer, SceneBudget& budget) {
    for (const auto& [place, placed] : TemplatesOf(placer)) {
        // An empty TimesPlaced means again and again; it differs from 0, so such templates are
        // searched too.
        if (placer.TimesPlaced(placed) != 0u) {
            route.push_back(place);
            RefuseRemaker(*placed);
            route.pop_back();
        }
    }
    SpendOn(placer, budget);
}

void PlacedTemplates::SpendOn(Component& placer, SceneBudget& budget) {
    for (const auto& [place, placed] : TemplatesOf(placer)) {
        const std::optional<std::size_t> times = placer.TimesPlaced(placed);
        if (times == 0u) {
            continue;
        }
        route.push_back(place);
        if (const auto again = std::ranges::find(open, placed.Get()); again != open.end()) {
            // Each turn of the round makes every template in it once more, without end.
            rounds.push_back({{again, open.end()}, Route()});
            std::set<const Object*> searched;
            if (FirstReached(*placed, searched, Counts)) {
                throw ArgumentError(fmt::format(
                    "{} places a template that places it in turn, and holds something that a "
                    "scene's budget counts",
                    Route()));
            }
        } else if (const SceneBudget& weight = WeightOf(*placed); times) {
            budget.Spend(weight, *times);
        } else {
            // Weigh spends PlacedParts on every template, so that alone is no reason to refuse;
            // the size check below judges it.
            if (weight.HasSpent(&PlacedParts)) {
                throw ArgumentError(fmt::format("{} holds something that a scene's budget counts, "
                                                "which play would place again and again",
                                                Route()));
            }
            RefuseMany(weight.Spent(PlacedParts), "as play places it again and again", Route());
        }
        route.pop_back();
    }
}

const SceneBudget& PlacedTemplates::WeightOf(const Object& placed) {
    // A template reached by several routes is weighed once, so errors found inside it name the
    // first route.
    if (const auto found = weights.find(&placed); found != weights.end()) {
        return found->second;
    }
    open.push_back(&placed);
    SceneBudget weight;
    Weigh(placed, weight);
    open.pop_back();
    const SceneBudget& weighed = weights.emplace(&placed, std::move(weight)).first->second;
    // A round is weighed to the end with its outermost member, which is weighed last.
    for (auto round = rounds.begin(); round != rounds.end();) {
        // The front member was opened first, so by now whatever the round places outside itself
        // has its weight, which TurnParts needs.
        if (round->members.front() == &placed) {
            RefuseLargeTurn(*round);
            round = rounds.erase(round);
        } else {
            ++round;
        }
    }
    return weighed;
}

void PlacedTemplates::RefuseMany(std::size_t parts, std::string_view why,
                                 const std::string& at) const {
    if (parts > MostPartsPlacedAgain) {
        throw ArgumentError(fmt::format("{} may make at most {} objects and components, {}, not {}",
                                        at, MostPartsPlacedAgain, why, parts));
    }
}

void PlacedTemplates::RefuseRemaker(const Object& placed) {
    // `withoutRemaker` is kept between calls: a search that finds one ends in the throw below, so
    // what earlier calls searched in full need not be searched again.
    const Component* remaker = FirstReached(
        placed, withoutRemaker, [](const Component& each) { return each.Type().remakesScene; });
    if (!remaker) {
        return;
    }
    // The remaker may sit in a template further down the chain; its root tells which, and the
    // message names that one if it is not `placed` itself.
    const Object& top = remaker->GetTransform().Root().Owner();
    const std::string by = &top == &placed
                               ? std::string()
                               : fmt::format(", which places the template {},", nameOf(top));
    throw ArgumentError(fmt::format(
        "{} gives the template {}{} which holds a {}, which remakes the "
        "scene: play may place no such template, as each remake would "
        "place it once more",
        Route(), nameOf(placed), by.empty() ? "," : by, TypeName(remaker->Type().info)));
}

void PlacedTemplates::RefuseLargeTurn(const Round& round) const {
    // One turn makes every member once, so members of 3 and 4 parts make 7 together, and it is
    // this sum that is held to the limit.
    const std::size_t parts = std::transform_reduce(
        round.members.begin(), round.members.end(), std::size_t{0}, std::plus{},
        [&](const Object* each) { return TurnParts(*each, round); });
    RefuseMany(parts, "as it places itself by way of what it places, at each turn", round.route);
}

// Counts the object, its components and children, plus what they place outside the round. An
// object with 2 components, one placing a template of 4 parts 5 times, gives 3 + 5 * 4 = 23.
// Members of the round are left out, as RefuseLargeTurn adds each of them itself, and an empty
// count is taken as one.
std::size_t PlacedTemplates::TurnParts(const Object& object, const Round& round) const {
    std::size_t parts = 1 + object.Components().size();
    for (const auto& component : object.Components()) {
        for (const auto& [place, placed] : TemplatesOf(*component)) {
            const std::optional<std::size_t> times = component->TimesPlaced(placed);
            // One still being weighed belongs to a round around this one, which counts it.
            const auto weighed = weights.find(placed.Get());
            if (times != 0u && weighed != weights.end() &&
                std::ranges::count(round.members, placed.Get()) == 0) {
                parts += times.value_or(1) * weighed->second.Spent(PlacedParts);
            }
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        parts += TurnParts(child->Owner(), round);
    }
    return parts;
}

void PlacedTemplates::Weigh(const Object& object, SceneBudget& weight) {
    // An object with 2 components and a bare child adds 3 + 1 = 4 over the recursion; what the
    // components place comes on top through SpendOn.
    weight.Spend(PlacedParts, 1 + object.Components().size());
    for (const auto& component : object.Components()) {
        component->Spend(weight);
        SpendOn(*component, weight);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        Weigh(child->Owner(), weight);
    }
}

const Component* PlacedTemplates::FirstRemaker(const Object& placed) {
    // Starts with an empty set, so the answer does not depend on earlier searches, unlike in
    // RefuseRemaker.
    std::set<const Object*> searched;
    return FirstReached(placed, searched,
                        [](const Component& each) { return each.Type().remakesScene; });
}

// Searches depth first: each component, then the templates it places, then the children. Null
// means that nothing was found among objects not yet in `searched`, so a set must be shared only
// between searches for the same thing.
const Component*
PlacedTemplates::FirstReached(const Object& placed, std::set<const Object*>& searched,
                              const std::function<bool(const Component&)>& wanted) {
    // Also ends the search in templates that place each other in a round.
    if (!searched.insert(&placed).second) {
        return nullptr;
    }
    for (const auto& component : placed.Components()) {
        if (wanted(*component)) {
            return component.get();
        }
        for (const auto& [place, next] : TemplatesOf(*component)) {
            if (component->TimesPlaced(next) != 0u) {
                if (const Component* found = FirstReached(*next, searched, wanted)) {
                    return found;
                }
            }
        }
    }
    for (const Transform* child : placed.GetTransform().Children()) {
        if (const Component* found = FirstReached(child->Owner(), searched, wanted)) {
            return found;
        }
    }
    return nullptr;
}

bool PlacedTemplates::Counts(const Component& component) {
    // Spending on a fresh budget shows what this component counts by itself, without the
    // PlacedParts that Weigh adds.
    SceneBudget spent;
    component.Spend(spent);
    return spent.HasSpent();
}

std::string PlacedTemplates::Route() const {
    // The places "a" and "b" read as "a's b", outermost first.
    return fmt::format("{}", fmt::join(route, "'s "));
}

} // namespace Engine
