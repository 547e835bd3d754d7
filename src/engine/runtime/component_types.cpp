/*
 * Lists the engine's own component classes with a registry, grouped by navigation, bodies, joints,
 * animation, rendering and user interface. Runtime calls it from its constructor, so these types
 * are in place before its owner can add others or run a frame.
 */
#include "engine/runtime/component_types.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_components.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fade.h"
#include "engine/ui/ui_text.h"

namespace Engine {

void RegisterComponentTypes(ComponentRegistry& registry) {
    // The classes are passed as template arguments, so a new engine component needs its header
    // included above as well as its name in one of these lists.
    registry.Add<NavAgent, NavArea, NavObstacle>();
    registry.Add<BoxCollider, CapsuleCollider, CylinderCollider, SphereCollider, RigidBody>();
    registry.Add<CharacterJoint, ConfigurableJoint, FixedJoint>();
    registry.Add<Animator>();
    registry.Add<Camera, Lighting, LineRenderer, MeshRenderer, SkinnedMeshRenderer, WorldText>();
    registry.Add<Button, Canvas, CanvasScaler, Image, RectTransform, UiFade, UiText>();
}

} // namespace Engine
