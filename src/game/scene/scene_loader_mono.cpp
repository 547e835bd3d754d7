#include "game/scene/scene_loader_mono.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/scene_loader.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/shared/resources_path.h"

namespace Game::CustomSceneManager {

void SceneLoaderMono::OnCreate() {
    Scene::Current().KeepAcrossLoads(Owner());
}

void SceneLoaderMono::OnStart() {
    StartRoutine(Load());
}

Routine SceneLoaderMono::Load() {
    constexpr int AboveAllOtherUi = 10;
    Scene& scene = Scene::Current();

    const Ref<Object> popup =
        scene.Instantiate(AssetStore::Current().FindResource(ResourcesPath::LoadingPopup));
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
