/*
 * Collects debug shapes for the current frame while visible. Wire shapes are broken into calls to
 * Line, which makes the visibility check for them, and BeginFrame ages the lines and drops the
 * spheres.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

#include <array>

namespace Engine {
namespace {

constexpr int CircleSteps = 24;

/// Each axis with the two that cross it.
constexpr std::array<std::array<Vec3, 3>, 3> AxisTurns{{{Axis::Right, Axis::Up, Axis::Forward},
                                                        {Axis::Up, Axis::Forward, Axis::Right},
                                                        {Axis::Forward, Axis::Right, Axis::Up}}};

} // namespace

void DebugDraw::Line(const Vec3& from, const Vec3& to, Color color, float duration) {
    if (visible) {
        lines.push_back({from, to, color, duration});
    }
}

void DebugDraw::WireCube(const Vec3& center, const Vec3& size, Color color) {
    const Vec3 half = size * 0.5f;
    // Four edges run along each axis, one for each pairing of signs on the other two, which makes
    // 12 lines.
    for (const auto& [along, u, v] : AxisTurns) {
        for (const Vec3& edge : {u + v, u - v, v - u, -u - v}) {
            Line(center + (edge - along) * half, center + (edge + along) * half, color);
        }
    }
}

void DebugDraw::WireSphere(const Vec3& center, float radius, Color color) {
    for (const auto& axes : AxisTurns) {
        const auto pointAt = [&](int step) {
            const float angle = 2.0f * Pi * static_cast<float>(step) / CircleSteps;
            return center + (axes[1] * std::cos(angle) + axes[2] * std::sin(angle)) * radius;
        };
        for (int step = 0; step < CircleSteps; ++step) {
            // The last step ends at the full turn, which closes the circle.
            Line(pointAt(step), pointAt(step + 1), color);
        }
    }
}

void DebugDraw::Sphere(const Vec3& center, float radius, Color color) {
    if (visible) {
        spheres.push_back({center, radius, color});
    }
}

void DebugDraw::Pause() const {
    if (visible) {
        Log::Info("debug pause");
    }
}

// Runs before a frame's new shapes are added, or those without a duration would go before they are
// seen. At 0.02 s a frame, a line of 0.05 s shows in three frames.
void DebugDraw::BeginFrame() {
    for (Segment& line : lines) {
        line.duration -= Time::Delta();
    }
    // Zero counts as expired, so a line without a duration goes even when no time has passed. The
    // order of the rest is kept.
    std::erase_if(lines, [](const Segment& line) { return line.duration <= 0.0f; });
    spheres.clear();
}

} // namespace Engine
