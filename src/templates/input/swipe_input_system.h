#pragma once

#include "ecs/system.h"
#include "game/components/raw_input_comp.h"

namespace VemorGame::Systems {

/// Makes at most one SwipeEventComp for each press that began off the UI, as soon as the pointer
/// has gone far enough along either axis. Register it after RawInputSystem.
class SwipeInputSystem final : public System {
public:
    static constexpr float ThresholdInInch = 0.16f;

    void Awake() override;
    void Update() override;

private:
    void Watch(const RawInputComp& raw);

    Injected<Filter<RawInputComp>> rawInputFilter{this};
    Vec2 inputStartPosScreen{}; // pixels
    bool isInputStarted = false;
    float dpi = 0.0f;
};

} // namespace VemorGame::Systems
