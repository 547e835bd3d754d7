#pragma once

namespace Engine {}

namespace Vemor::Tween {
using namespace Engine;
} // namespace Vemor::Tween
