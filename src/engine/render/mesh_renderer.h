#pragma once

#include "engine/render/renderer.h"

namespace Engine {

struct Mesh;

/// Shows a rigid mesh. All that share a mesh and a material are drawn in one call.
class MeshRenderer final : public Renderer {
public:
    Asset<Mesh> mesh;

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
};

} // namespace Engine
