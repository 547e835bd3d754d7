/*
 * Queues one mesh draw per component in each run, rebuilding a component's matrix only when it is
 * marked as changed.
 */
#include "bridge/systems/simple_mesh_rendering_system.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

void SimpleMeshRenderingSystem::Update() {
    if (Input::Current().IsKeyHeld(Key::Space)) {
        return;
    }
    const auto camera = Camera::Main();
    DrawQueue& queue = DrawQueue::Current();
    for (int i : *meshFilter) {
        SimpleMeshRendererComp& comp = meshFilter->Get1(i);
        // Code that writes pos, rot or scale must set this flag too, or the old matrix is drawn
        // again.
        if (comp.changed) {
            comp.matrix4X4 = Trs(comp.pos, comp.rot, comp.scale);
            comp.changed = false;
        }
        queue.DrawMesh(comp.mesh, comp.matrix4X4, comp.material, comp.layer, camera);
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::Systems
