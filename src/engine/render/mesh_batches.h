#pragma once

#include "engine/core/ref.h"
#include "engine/math/matrix.h"
#include "engine/scene/asset.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Camera;
struct Material;
struct Mesh;

/// Copies of one mesh that differ only in their placement, and so take one draw call.
struct MeshBatch {
    Asset<Mesh> mesh;
    Asset<Material> material; // may be null
    int layer = 0;
    Ref<Camera> camera; // null for every camera
    std::vector<Mat4> matrices;
};

/// Sorts meshes into batches as they are added. It keeps its memory from one filling to the next.
class MeshBatches {
public:
    /// A null mesh adds nothing. Throws IndexError for a layer that does not exist.
    void Add(const Asset<Mesh>& mesh, const Mat4& matrix, const Asset<Material>& material,
             int layer, Ref<Camera> camera = nullptr) {
        if (!mesh) {
            return;
        }
        std::size_t& hint = hints[HintSlot(mesh.get(), material.get())];
        if (hint >= count || !Takes(batches[hint], mesh, material, layer, camera)) [[unlikely]] {
            hint = FindOrOpen(mesh, material, layer, camera);
        }
        batches[hint].matrices.push_back(matrix);
    }

    /// In the order of their first meshes. Good until the next Add or Clear.
    std::span<const MeshBatch> All() const { return {batches.data(), count}; }

    /// Lets go of the assets too.
    void Clear();

private:
    static constexpr int HintBits = 9;

    static std::size_t HintSlot(const Mesh* mesh, const Material* material) {
        constexpr std::uint32_t Scatter = 0x9e3779b1u; // 2^32 over the golden ratio
        const auto bits = [](const void* address) {
            return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address));
        };
        return (bits(mesh) * Scatter + bits(material)) * Scatter >> (32 - HintBits);
    }

    static bool Takes(const MeshBatch& batch, const Asset<Mesh>& mesh,
                      const Asset<Material>& material, int layer, Ref<Camera> camera) {
        return batch.mesh == mesh && batch.material == material && batch.layer == layer &&
               batch.camera == camera;
    }

    std::size_t FindOrOpen(const Asset<Mesh>& mesh, const Asset<Material>& material, int layer,
                           Ref<Camera> camera);

    std::vector<MeshBatch> batches; // those past `count` are spare
    std::size_t count = 0;
    std::array<std::size_t, 1 << HintBits> hints{}; // the batch that each slot last led to
};

} // namespace Engine
