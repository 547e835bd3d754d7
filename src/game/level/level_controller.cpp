/*
 * Defines what a level runs, what its systems share and what its scene must contain. AddSystems
 * fills the system manager, and OnInject gives it the settings, the level state, the prefabs and
 * the animation mesh generator. Describe states the matching demands on the scene, so a system
 * that comes to need another object of the scene needs an entry there too.
 */
#include "game/level/level_controller.h"

#include "bridge/level/level_loading_system.h"
#include "bridge/systems/call_later_system.h"
#include "bridge/systems/collision_system.h"
#include "bridge/systems/destroy_system.h"
#include "bridge/systems/trigger_system.h"
#include "engine/assets/scene_loader.h"
#include "engine/navigation/nav_components.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "game/authoring/human_generator_serialized.h"
#include "game/scene/custom_scene_manager.h"
#include "game/shared/constants.h"
#include "game/systems/ai_system.h"
#include "game/systems/animation_mesh_system.h"
#include "game/systems/bridge_system.h"
#include "game/systems/human_generator_system.h"
#include "game/systems/input_system.h"
#include "game/systems/kill_system.h"
#include "game/systems/level_state_system.h"
#include "game/systems/multiplication_system.h"
#include "game/systems/path_follower_system.h"
#include "game/systems/prototype_system.h"
#include "game/systems/raw_input_system.h"
#include "game/ui/game_ui_system.h"
#include "game/ui/ui_event_system.h"
#include "tween/tween_system.h"

#include <algorithm>
#include <vector>

namespace VemorGame {
namespace {

// The side is a template argument, so that each instance is a plain function whose address
// Describe can pass. The cast is unchecked: use this only in searches for
// HumanGeneratorSerialized.
template <HumanInfo::Type side>
bool HoldsSide(const Component& tower) {
    return static_cast<const HumanGeneratorSerialized&>(tower).type == side;
}

} // namespace

// Only InputSystem and AiSystem, which act for the two sides, go into the game group; the rest are
// in the generic one. Choose the group of a new system with that split in mind.
void LevelController::AddSystems() {
    using Constants::GameSystemGroup;
    using Constants::GenericSystemGroup;
    systemManager.AddSystem<LevelLoadingSystem>(GenericSystemGroup);
    systemManager.AddSystem<GameUISystem>(GenericSystemGroup);
    systemManager.AddSystem<CallLaterSystem>(GenericSystemGroup);
    systemManager.AddSystem<RawInputSystem>(GenericSystemGroup);
    systemManager.AddSystem<InputSystem>(GameSystemGroup);
    systemManager.AddSystem<AiSystem>(GameSystemGroup);
    systemManager.AddSystem<BridgeSystem>(GenericSystemGroup);
    systemManager.AddSystem<HumanGeneratorSystem>(GenericSystemGroup);
    systemManager.AddSystem<PathFollowerSystem>(GenericSystemGroup);
    systemManager.AddSystem<MultiplicationSystem>(GenericSystemGroup);
    systemManager.AddSystem<KillSystem>(GenericSystemGroup);
    systemManager.AddSystem<LevelStateSystem>(GenericSystemGroup);
    systemManager.AddSystem<AnimationMeshSystem>(GenericSystemGroup);
    systemManager.AddSystem<CollisionSystem>(GenericSystemGroup);
    systemManager.AddSystem<TriggerSystem>(GenericSystemGroup);
    systemManager.AddSystem<TweenSystem>(GenericSystemGroup);
    systemManager.AddSystem<DestroySystem>(GenericSystemGroup);
    systemManager.AddSystem<PrototypeSystem>(GenericSystemGroup);
    systemManager.AddSystem<UIEventSystem>(GenericSystemGroup);
}

void LevelController::OnInject() {
    Game::CustomSceneManager::AdoptLevelScene(SceneLoader::Current().ScenePath());
    const Scene& scene = Scene::Current();
    // One that is switched off counts as missing, as everywhere else.
    const std::vector<Ref<LevelSettingsMono>> given = scene.FindAll<LevelSettingsMono>();
    // The first enabled settings win. With a disabled one followed by two enabled ones, the second
    // of the three is used.
    const auto authored = std::ranges::find_if(
        given, [](Ref<LevelSettingsMono> settings) { return settings->IsEnabled(); });
    // A scene with no enabled settings is still playable, on the controller's own defaults.
    systemManager.Inject(authored != given.end() ? (*authored)->levelSettings : defaultSettings);
    systemManager.Inject(levelState);
    systemManager.Inject(prefabReferences);
    // Describe demands a generator in the scene, which is the one looked up here.
    systemManager.Inject(scene.FindFirst<AnimationMeshGenerator>());
}

void LevelController::Describe(Fields& fields) {
    fields("prefabReferences", prefabReferences).NotNull().Active();
    fields.Finds<AnimationMeshGenerator>(); // the crowd, which OnInject gives the systems
    fields.Finds<Camera>(); // the main camera, through which the systems cast the pointer
    // Searched for on any object, unlike the entries around it, which use the plain Finds.
    fields.FindsOnAnyObject<NavArea>(); // of the navigation, along which the opponent sends
    // A tower of each side that can lose: the level is decided as soon as either holds none.
    fields.Finds<HumanGeneratorSerialized>(&HoldsSide<HumanInfo::Type::Player>,
                                           " of the side Player");
    fields.Finds<HumanGeneratorSerialized>(&HoldsSide<HumanInfo::Type::Enemy>,
                                           " of the side Enemy");
}

// Outlines the playing field around the world's origin: the level's width along x, its length
// along z, and a thin 0.1 in height so that the box reads as a floor.
void LevelController::OnDrawGizmos() {
    constexpr Vec3 ArenaSize{Constants::LevelWidth, 0.1f, Constants::LevelLength};
    DebugDraw::Current().WireCube(Vec3{}, ArenaSize, Colors::Green);
}

} // namespace VemorGame
