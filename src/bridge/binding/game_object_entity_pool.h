#pragma once

#include "bridge/binding/game_object_entity.h"

#include <vector>

namespace Vemor::VemorEcsEngineIntegration {

/// The reusable views of one template. They are objects of the scene and go away with it.
class GameObjectEntityPool final : public Tracked {
public:
    GameObjectEntityPool(Template original, Transform& container);

    /// An inactive view, for the caller to place, activate and convert: the one released last, or
    /// else a new one. Throws NullReferenceError when the template's root has no binding.
    GameObjectEntity& GetView();

    /// Deactivates the view where it stands. Once per GetView.
    void ReleaseView(GameObjectEntity& view);

private:
    Ref<Object> prefab; // an inactive copy of the template, so that new views start inactive
    Ref<Transform> container;
    std::vector<Ref<GameObjectEntity>> availableViews;
};

} // namespace Vemor::VemorEcsEngineIntegration
