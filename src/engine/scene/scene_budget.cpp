/*
 * Keeps a running total for each kind of cost, keyed by the address of its SceneCost, and refuses
 * a charge that would pass the kind's most, leaving that total as it was.
 */
#include "engine/scene/scene_budget.h"

#include "engine/core/errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();

} // namespace

void SceneBudget::Spend(const SceneCost& kind, std::size_t amount) {
    std::size_t& total = spent[&kind];
    if (amount > kind.most - total) { // the total never passes the most, so this cannot wrap
        throw ArgumentError(fmt::format("a scene may hold {} {} in all, and this brings it to {}",
                                        kind.most, kind.what,
                                        total + std::min(amount, Unbounded - total)));
    }
    total += amount;
}

void SceneBudget::Spend(const SceneBudget& weight, std::size_t times) {
    for (const auto& [kind, amount] : weight.spent) {
        // An amount of 30 placed 4 times charges 120. A product too big for size_t is charged as
        // Unbounded, since a wrapped one could come out small and pass.
        const bool wraps = amount != 0 && times > Unbounded / amount;
        Spend(*kind, wraps ? Unbounded : amount * times);
    }
}

std::size_t SceneBudget::Spent(const SceneCost& kind) const {
    const auto found = spent.find(&kind);
    return found != spent.end() ? found->second : 0;
}

// Tests the amounts and not just the entries, because spending 0 leaves an entry too.
bool SceneBudget::HasSpent(const SceneCost* except) const {
    return std::ranges::any_of(
        spent, [except](const auto& kind) { return kind.first != except && kind.second > 0; });
}

} // namespace Engine
