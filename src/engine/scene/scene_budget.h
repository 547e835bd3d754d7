#pragma once

#include <cstddef>
#include <map>
#include <string_view>

namespace Engine {

/// Something that a scene's components make in proportion to their numbers rather than to the
/// size of its files, and the most of it that one scene may hold.
struct SceneCost {
    std::string_view what; // plural, as in "cells of grids"
    std::size_t most;
};

/// What one scene load makes, summed over its components. Define each SceneCost once, as a
/// constant: the totals go by its address.
class SceneBudget {
public:
    /// Throws ArgumentError once the kind's total passes its most, so that the component that
    /// tipped it is blamed.
    void Spend(const SceneCost& kind, std::size_t amount);
    /// All that `weight` spent, `times` over, as for a template placed that often.
    void Spend(const SceneBudget& weight, std::size_t times);

    std::size_t Spent(const SceneCost& kind) const;
    /// Whether anything was spent, leaving `except` out when it is given.
    bool HasSpent(const SceneCost* except = nullptr) const;

private:
    std::map<const SceneCost*, std::size_t> spent;
};

} // namespace Engine
