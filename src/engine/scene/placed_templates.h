#pragma once

#include "engine/scene/scene_budget.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Object;

/// The objects and components that play places from templates that fields give, each counted as
/// often as it is placed: about 240 bytes each when plain. Those of the scene's own files count
/// against the load's own most.
inline constexpr SceneCost PlacedParts{"objects and components placed by play", 100'000};
/// Of a template that play places again and again, with all that it places in turn; of a turn of
/// a round of templates that place each other, each of them once with all else that it places.
/// The shipped ones make at most a few dozen.
inline constexpr std::size_t MostPartsPlacedAgain = 200;

/// Charges a scene's budget with what its components will place: each template that their fields
/// give, as often as they say, and in turn what the components of that template place. Each
/// template is weighed once for the whole load.
class PlacedTemplates {
public:
    /// `nameOf` names a template in a refusal, such as by its file.
    explicit PlacedTemplates(std::function<std::string(const Object& placed)> nameOf)
        : nameOf(std::move(nameOf)) {}

    /// Throws ArgumentError where the budget is passed; where a template placed without bound, or
    /// a round of templates that place each other, makes anything that the budget counts or more
    /// than MostPartsPlacedAgain at a turn; or where any template that play places holds a
    /// component that remakes the scene.
    void Spend(Component& placer, SceneBudget& budget);

    /// The first component that remakes the scene in `placed`, or in anything that it places by
    /// any route; null for none.
    static const Component* FirstRemaker(const Object& placed);

private:
    /// Templates that place each other in a round, outermost first, and the route that closes it.
    struct Round {
        std::vector<const Object*> members;
        std::string route;
    };

    void SpendOn(Component& placer, SceneBudget& budget);
    /// What one placement of `placed` makes, with all that it places in turn.
    const SceneBudget& WeightOf(const Object& placed);
    void Weigh(const Object& object, SceneBudget& weight);
    void RefuseMany(std::size_t parts, std::string_view why, const std::string& at) const;
    void RefuseRemaker(const Object& placed);
    /// Once its outermost member is weighed: everything that a turn of the round makes.
    void RefuseLargeTurn(const Round& round) const;
    /// What a turn of `round` makes of `object` and all below it: each template outside the round
    /// that they place counts as often as it is placed, and at least once.
    std::size_t TurnParts(const Object& object, const Round& round) const;
    /// The first component that is `wanted` in `placed`, or in anything that it places by any
    /// route; null for none. `searched` holds the objects searched before, which are passed over.
    static const Component* FirstReached(const Object& placed, std::set<const Object*>& searched,
                                         const std::function<bool(const Component&)>& wanted);
    /// Whether the component makes anything that the budget counts.
    static bool Counts(const Component& component);
    /// The places of the fields that led to the template being weighed, as "a's b".
    std::string Route() const;

    std::function<std::string(const Object& placed)> nameOf;
    std::map<const Object*, SceneBudget> weights;
    std::vector<const Object*> open;        // being weighed, outermost first
    std::vector<std::string> route;         // the fields that placed them, outermost first
    std::vector<Round> rounds;              // found, and not yet weighed to the end
    std::set<const Object*> withoutRemaker; // searched, and holding no remaker
};

} // namespace Engine
