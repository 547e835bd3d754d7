#pragma once

#include "engine/render/mesh_batches.h"

namespace Engine {

class LineRenderer;
class WorldText;

/// What the renderers show in one picture. Its pointers are good while that picture is drawn.
struct DrawList {
    /// A mesh whose vertices change from one picture to the next.
    struct Shape {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr; // may be null
        Mat4 matrix{1.0f};
    };

    MeshBatches meshes;
    std::vector<Shape> shapes;
    std::vector<const LineRenderer*> lines;
    std::vector<const WorldText*> texts;

    void Clear() {
        meshes.Clear();
        shapes.clear();
        lines.clear();
        texts.clear();
    }
};

} // namespace Engine
