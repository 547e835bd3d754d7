/*
 * Finds the view pool of a template and makes it at the first request. GetPool looks in the
 * singleton's map by the template's instance id, and a miss goes through CreatePool. That makes a
 * container object in the current scene, below which the pool instantiates its views.
 */
#include "bridge/binding/pool_manager.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "lib/extensions/transform_extensions.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

constexpr Vec2 UiReferenceResolution{1920.0f, 1080.0f};
constexpr float UiMatch = 0.5f; // width and height count alike

/// UI is drawn only below a canvas.
void AddScreenCanvas(Object& container) {
    container.AddComponent<Canvas>();
    CanvasScaler& scaler = *container.AddComponent<CanvasScaler>();
    scaler.mode = CanvasScaler::Mode::MatchWidthOrHeight;
    scaler.referenceResolution = UiReferenceResolution;
    scaler.match = UiMatch;
}

} // namespace

GameObjectEntityPool& PoolManager::GetPool(Template original) {
    auto& pools = Instance()->poolMap;
    auto entry = pools.find(original->InstanceId());
    if (entry == pools.end()) {
        entry = pools.emplace(original->InstanceId(), CreatePool(original)).first;
    }
    // The map owns the pools by pointer, so this reference outlasts a rehash caused by later
    // insertions.
    return *entry->second;
}

std::unique_ptr<GameObjectEntityPool> PoolManager::CreatePool(Template original) {
    Object& container = *Scene::Current().CreateObject("POOL - " + original->Name());
    // A RectTransform on the template's root is what counts as UI here; one further down gets no
    // canvas.
    if (original->GetComponent<RectTransform>()) {
        AddScreenCanvas(container);
    }
    ::VemorLib::VemReset(container.GetTransform());
    return std::make_unique<GameObjectEntityPool>(original, container.GetTransform());
}

} // namespace Vemor::VemorEcsEngineIntegration
