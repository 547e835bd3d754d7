#pragma once

#include "lib/names.h"

namespace Vemor::Ecs {}

namespace Vemor::VemorEcsEngineIntegration {

namespace Components {}
namespace SerializedComponents {}
namespace Systems {}

using namespace Engine;
using namespace Ecs;
using namespace Components;
using namespace SerializedComponents;
using namespace Systems;

} // namespace Vemor::VemorEcsEngineIntegration
