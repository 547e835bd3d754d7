#pragma once

#include <optional>
#include <string>
#include <vector>

// The rows of the table that ends a run. Each is defined beside its benchmark:
//
//     const Ratio filterWalk("walk/filter", "walk/bare", 5.0);
//
// A target is the highest value that is good enough.
namespace Bench {

/// One benchmark's time as a multiple of another's. Unlike the times, such a ratio can be compared
/// between machines.
struct Ratio {
    std::string name;
    std::string yardstick;
    std::optional<double> target;

    Ratio(std::string name, std::string yardstick, std::optional<double> target = std::nullopt);

    /// Every one that was defined.
    static std::vector<Ratio>& All();
};

/// One of a benchmark's counters, or its time.
struct Figure {
    static constexpr const char* Milliseconds = "ms";

    std::string name;
    std::string unit; // the counter's name, or Milliseconds
    std::optional<double> target;

    Figure(std::string name, std::string unit, std::optional<double> target = std::nullopt);

    /// Every one that was defined.
    static std::vector<Figure>& All();
};

} // namespace Bench
