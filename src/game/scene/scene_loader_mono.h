#pragma once

#include "engine/scene/behaviour.h"
#include "game/names.h"

#include <string>

namespace Game::CustomSceneManager {

/// Loads one scene behind the loading popup, then destroys the popup and its own object.
class SceneLoaderMono final : public Behaviour {
public:
    std::string sceneName;

    void OnCreate() override;
    void OnStart() override;

private:
    Routine Load();
};

} // namespace Game::CustomSceneManager
