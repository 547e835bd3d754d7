#include "engine/assets/scene_loader.h"

#include "engine/assets/asset_store.h"
#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

namespace Engine {

bool SceneLoader::LoadNow(std::string_view path) {
    std::vector<Ref<Object>> roots;
    try {
        roots = AssetStore::Current().LoadSceneDrafts(path);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return false;
    }

    scenePath = path;
    Scene::Current().Unload();
    try {
        beforeAdmission.Emit(roots);
    } catch (const std::exception& failure) { // there is no old scene to go back to any more
        Log::Error(fmt::format("{}: {}", Escaped(scenePath), failure.what()));
    }
    Scene::Current().Admit(roots);
    return true;
}

SceneLoad SceneLoader::LoadAsync(std::string path) {
    return SceneLoad(requests.emplace_back(std::make_shared<const std::string>(std::move(path))));
}

void SceneLoader::CompleteLoads() {
    // What the new scenes ask for as they are created waits for the next frame.
    for (const auto& request : std::exchange(requests, {})) {
        LoadNow(*request);
    }
}

} // namespace Engine
