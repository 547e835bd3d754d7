/*
 * Gathers a frame's batches, shapes, lines and texts, sorts them and draws them in phases. Collect
 * fills the item list from the draw queue and from the renderers whose layers the camera sees.
 * Opaque things and water come first and write depth; ribbons follow, then blended items and
 * texts, which are tested against that depth without writing it. Items point into the lists they
 * came from, so they are cleared at the end of the frame.
 */
#include "engine/render/gl/world_pass.h"

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/gl/painter.h"
#include "engine/render/line_renderer.h"
#include "engine/render/quad.h"
#include "engine/render/stage.h"
#include "engine/render/world_text.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

const Material PlainMaterial;
const Material RibbonMaterial{.shading = Shading::Unlit, .doubleSided = true};

} // namespace

void WorldPass::Draw(const Camera& camera, Painter& painter) {
    Collect(camera);
    painter.SetView(camera.ViewProjection());
    painter.SetLight(Lighting::Main());

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawItems(Phase::Solid, painter);
    DrawItems(Phase::Water, painter);
    DrawLines(painter);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawItems(Phase::Blended, painter);
    DrawTexts(painter);
    // The mask has to be restored, because glClear obeys it and would otherwise leave the old
    // depth in place next frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);

    items.clear();
    list.Clear();
}

void WorldPass::Collect(const Camera& camera) {
    for (Renderer* renderer : Stage::Current().renderers.Members()) {
        if (camera.visibleLayers.Contains(renderer->Owner().Layer())) {
            renderer->Submit(list);
        }
    }

    for (const auto batches : {DrawQueue::Current().Batches(), list.meshes.All()}) {
        for (const MeshBatch& batch : batches) {
            // A batch without a camera is shown to whichever camera draws.
            const bool isForCamera = batch.camera == nullptr || batch.camera.Get() == &camera;
            if (isForCamera && camera.visibleLayers.Contains(batch.layer)) {
                // The first matrix alone gives the height for sorting the whole batch, so a batch
                // needs at least one.
                AddItem({.material = batch.material.get(), .batch = &batch}, *batch.mesh,
                        batch.matrices.front());
            }
        }
    }
    // Shapes need no layer test here, since their renderers passed it before submitting them.
    for (const DrawList::Shape& shape : list.shapes) {
        AddItem({.material = shape.material, .shape = &shape}, *shape.mesh, shape.matrix);
    }

    // What is blended lies flat (shallows, foam, shadows) and is seen from above, so the lowest is
    // the furthest wherever two overlap.
    std::ranges::sort(items, {},
                      [](const Item& item) { return std::tie(item.height, item.arrival); });
    std::ranges::sort(list.lines, {}, &LineRenderer::StackingOrder);
}

void WorldPass::AddItem(Item item, const Mesh& mesh, const Mat4& matrix) {
    // The sort is not stable, so the arrival number breaks ties. Solid and water items keep height
    // 0 and thus stay in the order they came.
    item.arrival = items.size();
    item.material = item.material ? item.material : &PlainMaterial;
    // Water is tested before blending, so a water material with alpha blending still belongs to
    // the water phase.
    if (item.material->shading == Shading::Water) {
        item.phase = Phase::Water;
    } else if (item.material->blend == Blend::Alpha) {
        item.phase = Phase::Blended;
        const float height = TransformPoint(matrix, mesh.bounds.center).y;
        // A NaN compares as neither less nor greater, which would break the ordering that the sort
        // relies on.
        item.height = std::isnan(height) ? 0.0f : height;
    }
    items.push_back(item);
}

void WorldPass::DrawItems(Phase phase, Painter& painter) const {
    for (const Item& item : items) {
        if (item.phase != phase) {
            continue;
        }
        if (item.batch) {
            painter.Draw(item.batch->mesh, *item.material, item.batch->matrices);
        } else {
            painter.Stream(*item.shape->mesh, *item.material, item.shape->matrix);
        }
    }
}

// Ribbons share a plane, so depth cannot tell them apart. They are painted over each other in a
// fixed order, and enter the depth buffer only afterwards.
void WorldPass::DrawLines(Painter& painter) {
    ClearGeometry(allRibbons);
    for (const LineRenderer* line : list.lines) {
        ribbons.Add(*line, allRibbons);
    }
    if (allRibbons.indices.empty()) {
        return;
    }
    // The first pass tests depth without writing it, so a ribbon is not cut by another in the same
    // plane and the later one ends on top.
    glDepthMask(GL_FALSE);
    painter.Stream(allRibbons, RibbonMaterial);
    glDepthMask(GL_TRUE);

    // The second pass writes depth alone, so that blended items and texts behind the ribbons are
    // hidden. The colour mask must be restored afterwards, as it also limits glClear.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    painter.Stream(allRibbons, RibbonMaterial);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void WorldPass::DrawTexts(Painter& painter) const {
    for (const WorldText* text : list.texts) {
        // The rectangle has no size, so the text is aligned about the transform's origin.
        painter.DrawText(text->text, text->style, {}, {}, text->GetTransform().LocalToWorld());
    }
}

} // namespace Engine
