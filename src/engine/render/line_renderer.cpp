/*
 * Hands lines to the draw list and numbers them for stacking. The list borrows the pointer for the
 * frame.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace Engine {

void LineRenderer::Submit(DrawList& list) {
    list.lines.push_back(this);
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", points);
    fields("width", width);
    fields("thickness", thickness);
}

void LineRenderer::OnEnable() {
    static std::uint64_t linesEnabled = 0;

    Renderer::OnEnable();
    // The counter is shared by all lines, so enabling a line again moves it above the others.
    stackingOrder = ++linesEnabled;
}

} // namespace Engine
