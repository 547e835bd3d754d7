/*
 * Carries out one change of scene over several frames: creation finds the popup, and the start
 * runs a routine that shows it, loads `sceneName` and then removes popup and loader. The loader's
 * object is kept across the load because the routine has to go on once the old scene is gone.
 */
#include "game/scene/scene_loader_mono.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/scene_loader.h"
#include "engine/scene/field_demands.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/shared/resources_path.h"

#include <fmt/core.h>

namespace Game::CustomSceneManager {

Template SceneLoaderMono::FindLoadingPopup() {
    const Template popup = AssetStore::Current().FindResource(ResourcesPath::LoadingPopup);
    const std::string path = fmt::format("resources/{}.json", ResourcesPath::LoadingPopup);
    if (!popup) {
        throw AssetError(path + ": no such file, which each load of a level shows");
    }
    // An empty text means that nothing is lacking. Load relies on this check, as it uses the
    // popup's Canvas without testing for it.
    if (const std::string lack =
            Holding::Of<Canvas>(false).Lack(*popup, ", which raises it above all else");
        !lack.empty()) {
        throw AssetError(fmt::format("{}: the root {}", path, lack));
    }
    return popup;
}

void SceneLoaderMono::OnCreate() {
    Scene::Current().KeepAcrossLoads(Owner());
    // Read before the level's scene goes, so that a slip in it stops nothing that plays.
    popupPrefab = FindLoadingPopup();
}

void SceneLoaderMono::OnStart() {
    StartRoutine(Load());
}

Routine SceneLoaderMono::Load() {
    constexpr int AboveAllOtherUi = 10;
    Scene& scene = Scene::Current();

    // While this object exists, IsLoading stays true and LoadScene ignores requests.
    if (!popupPrefab) {
        scene.Destroy(Owner()); // as OnCreate said, so that a later change of level may try again
        co_return;
    }
    const Ref<Object> popup = scene.Instantiate(popupPrefab);
    popup->GetComponent<Canvas>()->sortingOrder = AboveAllOtherUi;
    // Without this the popup would go with the old scene, in the middle of the load.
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
