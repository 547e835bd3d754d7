#pragma once

#include "bridge/level/easy_level_controller.h"
#include "tween/names.h"

namespace Vemor::Tween {

/// Runs the tween demonstration: every converted object plays one long sequence and a parallel
/// turn, and its second child, if it has one, bobs and swings.
class TweenTestController final : public EasyLevelController {
private:
    class SetupSystem;

    void OnInject() override {}
    void AddSystems() override;
};

} // namespace Vemor::Tween
