#pragma once

#include "engine/scene/scene_budget.h"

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
/// Of a template that play places again and again, with all that it places in turn; of the
/// templates of a round that places itself, each once. The shipped ones make at most a few dozen.
inline constexpr std::size_t MostPartsPlacedAgain = 200;

/// Charges a scene's budget with what its components will place: each template that their fields
/// give, as often as they say, and in turn what the components of that template place. Each
/// template is weighed once for the whole load.
class PlacedTemplates {
public:
    /// Throws ArgumentError where the budget is passed, or where a template placed without bound,
    /// or one that places itself by some route, makes anything that the budget counts, more than
    /// MostPartsPlacedAgain, or holds a component that remakes the scene.
    void Spend(Component& placer, SceneBudget& budget);

private:
    /// What one placement of `placed` makes, with all that it places in turn.
    const SceneBudget& WeightOf(const Object& placed);
    void Weigh(const Object& object, SceneBudget& weight);
    void RefuseMany(std::size_t parts, std::string_view why) const;
    void RefuseRemaker(const Object& placed) const;
    /// Whether `placed`, or anything that it places by any route, makes what the budget counts.
    static bool Counts(const Object& placed, std::set<const Object*>& seen);
    /// A component that remakes the scene in `placed`, or in anything that it places by any route.
    static const Component* Remaker(const Object& placed, std::set<const Object*>& seen);
    /// The places of the fields that led to the template being weighed, as "a's b".
    std::string Route() const;

    std::map<const Object*, SceneBudget> weights;
    std::vector<const Object*> open; // being weighed, outermost first
    std::vector<std::string> route;  // the fields that placed them, outermost first
};

} // namespace Engine
