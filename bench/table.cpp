/*
 * Constructing a Ratio or Figure puts a copy of it into the list for its type.
 */
#include "bench/table.h"

#include <utility>

namespace Bench {

Ratio::Ratio(std::string name, std::string yardstick, std::optional<double> target)
    : name(std::move(name)), yardstick(std::move(yardstick)), target(target) {
    All().push_back(*this);
}

std::vector<Ratio>& Ratio::All() {
    // Created on the first call, so constants in other source files can register before main in
    // any order.
    static std::vector<Ratio> ratios;
    return ratios;
}

Figure::Figure(std::string name, std::string unit, std::optional<double> target)
    : name(std::move(name)), unit(std::move(unit)), target(target) {
    All().push_back(*this);
}

std::vector<Figure>& Figure::All() {
    static std::vector<Figure> figures;
    return figures;
}

} // namespace Bench
