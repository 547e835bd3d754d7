/*
 * Draws the visible debug shapes through the Painter: first spheres as flat discs, then lines.
 * Both are built in the same mesh, so the discs have to be streamed before BuildLines clears it.
 */
#include "engine/render/gl/debug_pass.h"

#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/gl/painter.h"
#include "engine/render/quad.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr int DiscSteps = 16;
const Material DebugMaterial{.shading = Shading::Unlit, .doubleSided = true};

} // namespace

void DebugPass::Draw(const Camera& camera, Painter& painter) {
    if (!DebugDraw::Current().IsVisible()) {
        return;
    }
    painter.SetView(camera.ViewProjection());
    BuildDiscs(camera);
    painter.Stream(mesh, DebugMaterial);
    BuildLines();
    // Each pair of vertices is one line here, where the discs use three for a triangle.
    painter.Stream(mesh, DebugMaterial, Mat4(1.0f), GL_LINES);
}

/// Without light, a sphere looks like a disc that faces the camera.
void DebugPass::BuildDiscs(const Camera& camera) {
    ClearGeometry(mesh);
    // Turning the circle by the camera's rotation sets it parallel to the screen.
    const Quat facing = camera.GetTransform().Rotation();
    for (const DebugDraw::Ball& ball : DebugDraw::Current().Spheres()) {
        for (int step = 0; step < DiscSteps; ++step) {
            // Each step is a triangle of its own from the center to two neighbouring points on the
            // rim, so a ball takes 16 * 3 = 48 vertices.
            AddVertex(ball.center, ball.color);
            for (const int corner : {step, step + 1}) {
                const float angle = 2.0f * Pi * static_cast<float>(corner) / DiscSteps;
                const Vec3 outwards = facing * Vec3(std::cos(angle), std::sin(angle), 0.0f);
                AddVertex(ball.center + outwards * ball.radius, ball.color);
            }
        }
    }
}

void DebugPass::BuildLines() {
    ClearGeometry(mesh);
    for (const DebugDraw::Segment& line : DebugDraw::Current().Lines()) {
        AddVertex(line.from, line.color);
        AddVertex(line.to, line.color);
    }
}

void DebugPass::AddVertex(const Vec3& position, Color color) {
    // The index comes before the position is added, while the size is still the new vertex's own
    // number.
    mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
    mesh.positions.push_back(position);
    mesh.colors.push_back(color);
}

} // namespace Engine
