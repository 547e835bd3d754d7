#pragma once

#include "engine/device/haptics.h"

namespace Engine {

/// The machine's first device that can vibrate, or null.
std::unique_ptr<HapticMotor> OpenSystemMotor();

} // namespace Engine
