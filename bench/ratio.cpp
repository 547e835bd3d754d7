/*
 * Each Ratio adds a copy of itself to one list, created on first use, whatever the initialization
 * order.
 */
#include "bench/ratio.h"

#include <utility>

namespace Bench {

Ratio::Ratio(std::string name, std::string yardstick, std::optional<double> target)
    : name(std::move(name)), yardstick(std::move(yardstick)), target(target) {
    Table().push_back(*this);
}

std::vector<Ratio>& Ratio::Table() {
    static std::vector<Ratio> table;
    return table;
}

} // namespace Bench
