/*
 * Draws wire shapes as single debug lines and turns layer masks into text. DrawFieldOfView and
 * DrawArch describe their shape as a Fan and leave the lines to DrawFan; the circles and the
 * sphere all come down to DrawCircleOnPlane. The drawing functions keep no state here. The one
 * shared variable is the handle that Helper fills and hands out.
 */
#include "lib/debug/vem_debug.h"

#include "engine/core/log.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/scene.h"
#include "lib/debug/vemor_debug_helper.h"
#include "lib/math/vec3_math.h"

#include <utility>

namespace VemorLib::DebugUtils::VemDebug {
namespace {

/// The top face, then the corners below those.
constexpr Vec3 CubeLocalPoints[] = {
    {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, -0.5f},
    {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f},
};

// Pairs of indices into CubeLocalPoints. The upright edges join corner i to i + 4, which holds
// only while the lower corners are listed in the same order as the upper ones.
constexpr std::pair<int, int> CubeEdges[] = {
    {0, 1}, {1, 2}, {2, 3}, {3, 0}, // top
    {4, 5}, {5, 6}, {6, 7}, {7, 4}, // bottom
    {0, 4}, {1, 5}, {2, 6}, {3, 7}, // upright
};

// Null until Helper is first called. Helper tests it on each call and makes a new object whenever
// it is null.
Ref<VemorDebugHelper> helper;

/// Rays from `apex`, of which the stretch from `near` to `far` is drawn.
struct Fan {
    Vec3 apex{};
    Vec3 forward{};
    // Degrees to either side of the middle ray.
    float halfAngle = 0.0f;
    // Degrees by which the whole fan is turned about the vertical.
    float angleOffset = 0.0f;
    float near = 0.0f;
    float far = 0.0f;
};

// Draws nSteps + 1 rays, both borders included. A half angle of 45 with 10 steps gives a step of 9
// and rays at -45, -36 and so on up to 45. With 0 steps there is one ray, at the -45 border, and a
// negative count draws nothing.
void DrawFan(const Fan& fan, const Color& color, float duration, int nSteps) {
    // Without the test, 0 steps would divide by zero and the yaw would not be a number.
    const float stepAngle = nSteps > 0 ? 2.0f * fan.halfAngle / nSteps : 0.0f;
    for (int i = 0; i <= nSteps; ++i) {
        const float yaw = fan.angleOffset + stepAngle * i - fan.halfAngle;
        // The turn is about the world's vertical, so a forward that points up or down keeps its
        // slope in every ray.
        const Ray ray{fan.apex, Normalized(AngleAxis(yaw, Axis::Up) * fan.forward)};
        DebugDraw::Current().Line(ray.PointAt(fan.near), ray.PointAt(fan.far), color, duration);
    }
}

} // namespace

Ref<VemorDebugHelper> Helper() {
    if (!helper) {
        Scene& scene = Scene::Current();
        helper = scene.CreateObject("Vemor Debug Helper")->AddComponent<VemorDebugHelper>();
        scene.KeepAcrossLoads(helper->Owner());
    }
    return helper;
}

void DrawText(std::string_view, const Vec3&, const Color&, int) {}

void DrawCross(const Vec3& pos, float radius, const Color& color, float duration) {
    // Each line runs through `pos` from one side to the other, so it is twice the radius long. The
    // minus sign only swaps the ends of its line.
    for (const Vec3& arm : {-Axis::Right, Axis::Up, Axis::Forward}) {
        DebugDraw::Current().Line(pos + arm * radius, pos - arm * radius, color, duration);
    }
}

void DrawFieldOfView(const Vec3& pos, const Vec3& forwardNormalized, float visionHalfAngleDeg,
                     float offset, float range, const Color& color, float duration, int nSteps) {
    // The apex lies `offset` behind `pos` and drawing starts `offset` along each ray, so the
    // middle ray starts at `pos` itself. An offset of 1 and a range of 5 draw the stretch from 1
    // to 6. This relies on a forward of length 1.
    const Fan fan{.apex = pos - forwardNormalized * offset,
                  .forward = forwardNormalized,
                  .halfAngle = visionHalfAngleDeg,
                  .near = offset,
                  .far = offset + range};
    DrawFan(fan, color, duration, nSteps);
}

void DrawArch(const Vec3& pos, const Vec3& forwardNormalized, float halfAngle, float angleOffset,
              float range, const Color& color, float duration, int nSteps) {
    // `near` stays 0, so the rays start at `pos`.
    const Fan fan{.apex = pos,
                  .forward = forwardNormalized,
                  .halfAngle = halfAngle,
                  .angleOffset = angleOffset,
                  .far = range};
    DrawFan(fan, color, duration, nSteps);
}

void DrawCube(const Vec3& center, const Vec3& size, const Quat& rot, const Color& color,
              float duration) {
    // The local cube has sides of 1 about the origin, so `size` is the full edge length: 2 along x
    // puts corners at 1 and -1 before rotation and move.
    const Mat4 toWorld = Trs(center, rot, size);
    for (const auto& [from, to] : CubeEdges) {
        DebugDraw::Current().Line(TransformPoint(toWorld, CubeLocalPoints[from]),
                                  TransformPoint(toWorld, CubeLocalPoints[to]), color, duration);
    }
}

void DrawCircleOnPlane(const Vec3& center, const Vec3& planeNormal, float radius,
                       const Color& color, float duration, int nSteps) {
    // A vector at right angles to the normal stays in the plane when turned about that normal.
    // Normalizing it first makes its length exactly the radius.
    const Vec3 spoke = Normalized(Math::Vec3Math::GetOrthogonal(planeNormal)) * radius;
    const auto corner = [&](int i) {
        // The float 360 avoids integer division. With 30 steps the corners are 12 degrees apart,
        // and corner 30 lies at 360 degrees, which closes the circle.
        return center + AngleAxis(360.0f / nSteps * i, planeNormal) * spoke;
    };
    // A count of 0 or less draws nothing and never reaches the division in `corner`.
    for (int i = 0; i < nSteps; ++i) {
        DebugDraw::Current().Line(corner(i), corner(i + 1), color, duration);
    }
}

void DrawCircleOnXY(const Vec3& center, float radius, const Color& color, float duration,
                    int nSteps) {
    DrawCircleOnPlane(center, Axis::Forward, radius, color, duration, nSteps);
}

void DrawCircleOnXZ(const Vec3& center, float radius, const Color& color, float duration,
                    int nSteps) {
    DrawCircleOnPlane(center, Axis::Up, radius, color, duration, nSteps);
}

void DrawCircleOnYZ(const Vec3& center, float radius, const Color& color, float duration,
                    int nSteps) {
    DrawCircleOnPlane(center, Axis::Right, radius, color, duration, nSteps);
}

// Each circle gets the full nSteps, so 15 steps cost 45 lines.
void DrawSphere(const Vec3& center, float radius, const Color& color, float duration, int nSteps) {
    DrawCircleOnXY(center, radius, color, duration, nSteps);
    DrawCircleOnXZ(center, radius, color, duration, nSteps);
    DrawCircleOnYZ(center, radius, color, duration, nSteps);
}

// Names come in ascending order of layer number, and an empty mask gives an empty text.
std::string LayerMaskToString(LayerMask layerMask) {
    std::string names;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (layerMask.Contains(layer)) {
            names.append(Layers::Current().Name(layer)).append(", ");
        }
    }
    return names;
}

void LogLayerMask(LayerMask layerMask) {
    Engine::Log::Info(LayerMaskToString(layerMask));
}

} // namespace VemorLib::DebugUtils::VemDebug
