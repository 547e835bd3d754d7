#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "game/names.h"

#include <string>

namespace Game::CustomSceneManager {

/// Loads one scene behind the loading popup, then destroys the popup and its own object.
class SceneLoaderMono final : public Behaviour {
public:
    std::string sceneName;

    /// The template of resources/LoadingPopup.json. Throws AssetError for none, or for one that
    /// holds no Canvas on its root that is switched on.
    static Template FindLoadingPopup();

    void OnCreate() override;
    void OnStart() override;

private:
    Routine Load();

    Template popupPrefab; // null until it is found to hold what the load raises
};

} // namespace Game::CustomSceneManager
