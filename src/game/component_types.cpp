/*
 * Gathers the game's component classes in one place and adds them to the registry it is given, in
 * groups of related types. The headers above are needed in full because Add takes the classes
 * themselves as template arguments. A new component class needs both its header and an entry in
 * one of the lists.
 */
#include "game/component_types.h"

#include "engine/scene/component_registry.h"
#include "game/authoring/active_ragdoll_mono.h"
#include "game/authoring/animation_mesh_serialized.h"
#include "game/authoring/bridge_serialized.h"
#include "game/authoring/game_ragdoll_mono.h"
#include "game/authoring/human_generator_serialized.h"
#include "game/authoring/human_serialized.h"
#include "game/authoring/joystick_mono.h"
#include "game/authoring/multiplication_serialized.h"
#include "game/authoring/navigation_mesh_mono.h"
#include "game/authoring/route_serialized.h"
#include "game/level/level_controller.h"
#include "game/path/path_test.h"
#include "game/scene/preload.h"
#include "game/services/vibration_manager.h"
#include "game/shared/animation_mesh_generator.h"
#include "game/ui/button_serialized.h"
#include "game/ui/popup_serialized.h"
#include "game/ui/role_serialized.h"
#include "game/ui/text_serialized.h"
#include "game/ui/toggle_serialized.h"

namespace VemorGame {

void RegisterComponentTypes(ComponentRegistry& registry) {
    registry.Add<Game::Preload, VibrationManager, LevelController>();
    registry.Add<PrefabReferences, LevelSettingsMono, AnimationMeshGenerator, NavigationMeshMono>();
    registry.Add<HumanGeneratorSerialized, HumanSerialized, AnimationMeshSerialized,
                 BridgeSerialized, MultiplicationSerialized>();
    registry.Add<ButtonSerialized, ContinueButtonSerialized, RestartButtonSerialized,
                 PopupButtonSerialized, PopupSerialized, TextSerialized, LevelNoSerialized,
                 ToggleSerialized, SoundToggleSerialized, VibrationToggleSerialized>();
    // Path means the class here: names.h opens the namespace Templates::Path but not Templates, so
    // the namespace of the same name does not get in the way.
    registry.Add<Path, PathTest, PathSerialized, PathRendererSerialized, NavAgentSerialized>();
    registry.Add<JoystickMono, GameRagdollMono, ActiveRagdollMono>();
}

} // namespace VemorGame
