#pragma once

#include "bridge/names.h"
#include "easing/names.h"

namespace Vemor::Tween {

using namespace VemorEcsEngineIntegration;

} // namespace Vemor::Tween
