/*
 * Hands the mesh, its placement, material and layer to the shared batches, leaving it to Add to
 * ignore a null mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/mesh.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace Engine {

void MeshRenderer::Submit(DrawList& list) {
    list.meshes.Add(mesh, GetTransform().LocalToWorld(), material, Owner().Layer());
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

} // namespace Engine
