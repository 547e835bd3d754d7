#pragma once

#include "engine/core/service.h"
#include "engine/render/mesh_batches.h"

namespace Engine {

/// Meshes to draw in the current frame only, without objects in the scene.
class DrawQueue : public Service<DrawQueue> {
public:
    /// For every camera unless one is given. A null mesh draws nothing. `matrix` must not mirror.
    void DrawMesh(const Asset<Mesh>& mesh, const Mat4& matrix, const Asset<Material>& material,
                  int layer, Ref<Camera> camera = nullptr) {
        batches.Add(mesh, matrix, material, layer, camera);
    }

    /// One for each draw call that the frame's meshes take.
    std::span<const MeshBatch> Batches() const { return batches.All(); }

    void Clear() { batches.Clear(); }

private:
    MeshBatches batches;
};

} // namespace Engine
