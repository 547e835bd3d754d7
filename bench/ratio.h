#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Bench {

/// A row of the table that ends a run: one benchmark's time as a multiple of another's. Unlike
/// the times, such a ratio can be compared between machines. Define it beside its benchmark:
///
///     const Ratio filterWalk("walk/filter", "walk/bare", 5.0);
struct Ratio {
    std::string name;
    std::string yardstick;
    std::optional<double> target; // the highest ratio that is good enough

    Ratio(std::string name, std::string yardstick, std::optional<double> target = std::nullopt);

    /// Every row that was defined.
    static std::vector<Ratio>& Table();
};

} // namespace Bench
