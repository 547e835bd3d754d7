#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/scene/layers.h"
#include "lib/names.h"

#include <string>
#include <string_view>

namespace VemorLib::DebugUtils {
class VemorDebugHelper;
} // namespace VemorLib::DebugUtils

/// Wire shapes made of debug lines. A `duration` is in seconds, and 0 lasts one frame; angles are
/// degrees, and fans open about the vertical.
namespace VemorLib::DebugUtils::VemDebug {

inline constexpr int FanSteps = 10;
inline constexpr int CircleSteps = 30;
inline constexpr int SphereSteps = 15;

/// Made on first use, and kept across scene loads.
Ref<VemorDebugHelper> Helper();

/// Does nothing.
void DrawText(std::string_view text, const Vec3& pos, const Color& color, int fontSize = 16);

void DrawCross(const Vec3& pos, float radius, const Color& color, float duration = 0.0f);

/// Outlines the cone of Vec3Math::IsInsideFieldOfVision whose start width is `offset`.
void DrawFieldOfView(const Vec3& pos, const Vec3& forwardNormalized, float visionHalfAngleDeg,
                     float offset, float range, const Color& color, float duration = 0.0f,
                     int nSteps = FanSteps);

/// A fan of rays from `pos`, turned by `angleOffset`.
void DrawArch(const Vec3& pos, const Vec3& forwardNormalized, float halfAngle, float angleOffset,
              float range, const Color& color, float duration = 0.0f, int nSteps = FanSteps);

void DrawCube(const Vec3& center, const Vec3& size, const Quat& rot, const Color& color,
              float duration = 0.0f);

void DrawCircleOnPlane(const Vec3& center, const Vec3& planeNormal, float radius,
                       const Color& color, float duration = 0.0f, int nSteps = CircleSteps);
void DrawCircleOnXY(const Vec3& center, float radius, const Color& color, float duration = 0.0f,
                    int nSteps = CircleSteps);
void DrawCircleOnXZ(const Vec3& center, float radius, const Color& color, float duration = 0.0f,
                    int nSteps = CircleSteps);
void DrawCircleOnYZ(const Vec3& center, float radius, const Color& color, float duration = 0.0f,
                    int nSteps = CircleSteps);

/// One circle about each axis.
void DrawSphere(const Vec3& center, float radius, const Color& color, float duration = 0.0f,
                int nSteps = SphereSteps);

/// Every name is followed by ", ", the last one too.
std::string LayerMaskToString(LayerMask layerMask);
void LogLayerMask(LayerMask layerMask);

} // namespace VemorLib::DebugUtils::VemDebug
