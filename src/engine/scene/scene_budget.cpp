#include "engine/scene/scene_budget.h"

#include "engine/core/errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

void SceneBudget::Spend(const SceneCost& kind, std::size_t amount) {
    std::size_t& total = spent[&kind];
    if (amount > kind.most - total) { // the total never passes the most, so this cannot wrap
        throw ArgumentError(fmt::format("a scene may hold {} {} in all, and this brings it to {}",
                                        kind.most, kind.what, total + amount));
    }
    total += amount;
}

bool SceneBudget::HasSpent() const {
    return std::ranges::any_of(spent, [](const auto& kind) { return kind.second > 0; });
}

} // namespace Engine
