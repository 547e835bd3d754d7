#pragma once

#include <string>

namespace Vemor::VemorEcsEngineIntegration {

/// The label that Entity::SetName writes, for whoever looks at a world in a debugger.
struct DebugNameComp {
    std::string name;
};

} // namespace Vemor::VemorEcsEngineIntegration
