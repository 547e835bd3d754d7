#include "game/scene/scene_loader_mono.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/scene_loader.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/shared/resources_path.h"

#include <fmt/core.h>

namespace Game::CustomSceneManager {

void SceneLoaderMono::OnCreate() {
    Scene::Current().KeepAcrossLoads(Owner());
    // Read before the level's scene goes, so that a slip in it stops nothing that plays.
    const Template popup = AssetStore::Current().FindResource(ResourcesPath::LoadingPopup);
    const std::string path = fmt::format("resources/{}.json", ResourcesPath::LoadingPopup);
    if (!popup) {
        throw AssetError(path + ": no such file, which each load of a level shows");
    }
    if (!popup->GetComponent<Canvas>()) {
        throw AssetError(path + ": the root holds no Canvas, which raises it above all else");
    }
    popupPrefab = popup;
}

void SceneLoaderMono::OnStart() {
    StartRoutine(Load());
}

Routine SceneLoaderMono::Load() {
    constexpr int AboveAllOtherUi = 10;
    Scene& scene = Scene::Current();

    if (!popupPrefab) {
        co_return; // as OnCreate said
    }
    const Ref<Object> popup = scene.Instantiate(popupPrefab);
    popup->GetComponent<Canvas>()->sortingOrder = AboveAllOtherUi;
    scene.KeepAcrossLoads(*popup);
    co_await NextFrame{};

    const SceneLoad load = SceneLoader::Current().LoadAsync(sceneName);
    while (!load.IsDone()) {
        co_await NextFrame{};
    }
    co_await NextFrame{};

    scene.Destroy(popup);
    scene.Destroy(Owner());
}

} // namespace Game::CustomSceneManager
