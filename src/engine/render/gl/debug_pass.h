#pragma once

#include "engine/assets/mesh.h"

namespace Engine {

class Camera;
class Painter;

/// Draws the shapes of DebugDraw, hidden by nothing in the world.
class DebugPass {
public:
    void Draw(const Camera& camera, Painter& painter);

private:
    void BuildDiscs(const Camera& camera);
    void BuildLines();
    void AddVertex(const Vec3& position, Color color);

    Mesh mesh;
};

} // namespace Engine
