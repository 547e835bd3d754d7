/*
 * Clears the click markers in LateUpdate, so that systems such as GameUISystem can still read them
 * during the same frame's Update.
 */
#pragma once

#include "ecs/system.h"
#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

/// Ends the frame's clicks.
class UIEventSystem final : public System {
public:
    void LateUpdate() override {
        for (int i : *buttonFilter) {
            buttonFilter->GetEntity(i).RemoveComponent<ButtonClickedComp>();
        }
    }

private:
    Injected<Filter<ButtonClickedComp>> buttonFilter{this};
};

} // namespace VemorGame::UI
