#pragma once

#include "engine/assets/mesh.h"
#include "engine/math/matrix.h"
#include "engine/render/renderer.h"

namespace Engine {

struct Skin;

/// Shows a mesh that bones bend. It is posed on the processor for each picture, which suits a few
/// flags; a crowd is drawn from baked poses instead.
class SkinnedMeshRenderer final : public Renderer {
public:
    Asset<Mesh> mesh;
    Asset<Skin> skin;
    std::vector<Ref<Transform>> bones; // in the skin's order

    /// A new rigid mesh in the bones' current pose, in this object's own space. Throws
    /// NullReferenceError without a mesh.
    Asset<Mesh> BakeMesh();

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    /// A joint that lacks its bone stays as it was modelled.
    void Pose(Mesh& result);
    void UpdateJointMatrices();

    std::vector<Mat4> jointMatrices;
    Mesh posed;
};

} // namespace Engine
