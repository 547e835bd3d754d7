#pragma once

#include "engine/assets/mesh.h"
#include "engine/render/overlay.h"

namespace Engine {

class Painter;

/// Draws the items of the Overlay.
class OverlayPass {
public:
    void Draw(Painter& painter);

private:
    void BuildSlices(const Overlay::Picture& picture);

    Mesh mesh;
};

} // namespace Engine
