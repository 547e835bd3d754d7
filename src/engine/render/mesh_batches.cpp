/*
 * Keeps a pool of batches of which the first `count` are live, so that emptying and refilling it
 * reuses the matrix arrays instead of allocating them again.
 */
#include "engine/render/mesh_batches.h"

#include "engine/core/checked_index.h"
#include "engine/scene/layers.h"

namespace Engine {

void MeshBatches::Clear() {
    for (MeshBatch& batch : std::span(batches).first(count)) {
        batch.mesh = nullptr;
        batch.material = nullptr;
        batch.matrices.clear();
    }
    count = 0;
}

std::size_t MeshBatches::FindOrOpen(const Asset<Mesh>& mesh, const Asset<Material>& material,
                                    int layer, Ref<Camera> camera) {
    for (std::size_t i = 0; i < count; ++i) {
        if (Takes(batches[i], mesh, material, layer, camera)) {
            return i;
        }
    }
    if (layer < 0 || layer >= LayerCount) {
        ThrowIndexError(layer, LayerCount);
    }
    if (count == batches.size()) {
        batches.emplace_back();
    }
    MeshBatch& batch = batches[count];
    // The spare's matrices are moved out and back in, so their capacity survives the assignment;
    // Clear has already emptied them.
    batch = {mesh, material, layer, camera, std::move(batch.matrices)};
    return count++;
}

} // namespace Engine
