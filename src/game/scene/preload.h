#pragma once

#include "engine/scene/behaviour.h"
#include "game/names.h"

namespace Game {

/// The boot scene's one behaviour: it prepares the process and goes on to the player's level.
class Preload final : public Behaviour {
public:
    static constexpr bool LoadsAnotherScene = true; // the player's level

    void OnCreate() override;
};

} // namespace Game
