#pragma once

#include "ecs/system.h"
#include "game/components/raw_input_comp.h"
#include "templates/input/input_comps.h"

namespace VemorGame::Systems {

/// Keeps the world's one SlideInputComp current. Register it after RawInputSystem.
class SlideInputSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Refresh(SlideInputComp& slide, const RawInputComp& raw);

    Injected<Filter<RawInputComp>> rawInputFilter{this};
    Injected<Filter<SlideInputComp>> slideInputFilter{this};
    Vec2 inputOldPos{}; // pixels
    float dpi = 0.0f;
};

} // namespace VemorGame::Systems
