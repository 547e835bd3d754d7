#pragma once

#include "bridge/names.h"
#include "easing/names.h"

namespace VemorLib {
namespace DataStructures {}
namespace Math {}
namespace Utils {}
} // namespace VemorLib

namespace VemorGame::Templates {

using namespace Vemor::Tween;
using namespace Vemor::VemorEcsEngineIntegration;
using namespace ::VemorLib::DataStructures;
using namespace ::VemorLib::Math;
using namespace ::VemorLib::Utils;

} // namespace VemorGame::Templates
