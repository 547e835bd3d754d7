#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/ribbon_builder.h"

namespace Engine {

class Camera;
class Painter;

/// Draws what the renderers and the draw queue show.
class WorldPass {
public:
    void Draw(const Camera& camera, Painter& painter);

private:
    /// In the order of drawing. The sea comes after what stands in it, which spares its pixels.
    enum class Phase { Solid, Water, Blended };

    /// A batch or a shape.
    struct Item {
        Phase phase = Phase::Solid;
        float height = 0.0f; // orders what is blended
        std::size_t arrival = 0;
        const Material* material = nullptr;
        const MeshBatch* batch = nullptr;
        const DrawList::Shape* shape = nullptr;
    };

    void Collect(const Camera& camera);
    void AddItem(Item item, const Mesh& mesh, const Mat4& matrix);

    void DrawItems(Phase phase, Painter& painter) const;
    void DrawLines(Painter& painter);
    void DrawTexts(Painter& painter) const;

    DrawList list;
    std::vector<Item> items;
    RibbonBuilder ribbons;
    Mesh allRibbons;
};

} // namespace Engine
