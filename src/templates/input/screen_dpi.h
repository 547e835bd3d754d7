#pragma once

#include "engine/device/screen.h"
#include "game/names.h"

namespace VemorGame::Systems {

/// The screen's pixels per inch, or a likely figure when it does not say.
inline float ScreenDpi() {
    constexpr float Assumed = 128.0f;
    const float reported = Screen::Current().Dpi();
    return reported > 0.0f ? reported : Assumed;
}

} // namespace VemorGame::Systems
