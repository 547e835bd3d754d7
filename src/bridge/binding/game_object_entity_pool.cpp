#include "bridge/binding/game_object_entity_pool.h"

#include "engine/scene/scene.h"

namespace Vemor::VemorEcsEngineIntegration {

GameObjectEntityPool::GameObjectEntityPool(Template original, Transform& container)
    : prefab(Scene::Current().Instantiate(original, container)), container(container) {
    prefab->SetActive(false);
}

GameObjectEntity& GameObjectEntityPool::GetView() {
    Ref<GameObjectEntity> view;
    // A waiting view may be gone, along with a parent that its last user gave it.
    while (!view && !availableViews.empty()) {
        view = availableViews.back();
        availableViews.pop_back();
    }
    if (!view) {
        view = Scene::Current().Instantiate(prefab, container)->GetComponent<GameObjectEntity>();
    }
    view->owner = this;
    return *view;
}

void GameObjectEntityPool::ReleaseView(GameObjectEntity& view) {
    view.entity = Entity::Null;
    view.Owner().SetActive(false);
    availableViews.push_back(view);
}

} // namespace Vemor::VemorEcsEngineIntegration
