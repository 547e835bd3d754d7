/*
 * Puts a side's generator material on a tower; the flag has a renderer of another type, so it is
 * painted apart from the list.
 */
#include "game/components/human_generator_comp.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace VemorGame::Components {

void HumanGeneratorComp::Paint(const HumanInfo& side) const {
    for (Ref<MeshRenderer> renderer : colorMeshRenderers) {
        renderer->material = side.generatorMaterial;
    }
    flagMeshRenderer->material = side.generatorMaterial;
}

} // namespace VemorGame::Components
