#pragma once

#include "bridge/names.h"

#include <vector>

namespace Vemor::VemorEcsEngineIntegration::Components {

/// An empty list with room for the contacts or visitors of a usual frame.
template <class Record>
std::vector<Record> MakeEventList() {
    constexpr std::size_t UsualCount = 2;
    std::vector<Record> list;
    list.reserve(UsualCount);
    return list;
}

} // namespace Vemor::VemorEcsEngineIntegration::Components
