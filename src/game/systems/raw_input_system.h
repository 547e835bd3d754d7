#pragma once

#include "ecs/system.h"
#include "game/components/raw_input_comp.h"

namespace VemorGame::Systems {

/// Keeps the world's one RawInputComp current.
class RawInputSystem final : public System {
public:
    /// Whether the first finger, on a phone, or else the mouse is over the UI.
    static bool CheckOnUI();
    /// A `fingerId` of -1 is the mouse.
    static bool IsOnUI(int fingerId);

    void Awake() override;
    void Update() override;

private:
    Injected<Filter<RawInputComp>> rawInputFilter{this};
};

} // namespace VemorGame::Systems
