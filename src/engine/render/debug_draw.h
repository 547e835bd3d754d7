#pragma once

#include "engine/core/service.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_budget.h"

#include <span>
#include <vector>

namespace Engine {

/// The gizmos that a scene's components draw in each frame, lines and spheres alike, at about 270
/// bytes each once drawn.
inline constexpr SceneCost SceneGizmos{"gizmos in a frame", 100'000};

/// Debug lines and gizmos, drawn over the world. Until it is made visible it keeps nothing.
class DebugDraw : public Service<DebugDraw> {
public:
    struct Segment {
        Vec3 from{};
        Vec3 to{};
        Color color;
        float duration = 0.0f; // seconds left
    };

    struct Ball {
        Vec3 center{};
        float radius = 0.0f;
        Color color;
    };

    bool IsVisible() const { return visible; }
    void SetVisible(bool value) { visible = value; }

    /// Shows for `duration` seconds, and in the current frame in any case.
    void Line(const Vec3& from, const Vec3& to, Color color = Colors::White, float duration = 0.0f);

    // These show in the current frame.
    void WireCube(const Vec3& center, const Vec3& size, Color color = Colors::White);
    void WireSphere(const Vec3& center, float radius, Color color = Colors::White);
    void Sphere(const Vec3& center, float radius, Color color = Colors::White);

    /// Marks a moment that a developer would want to stop at, with a log line while visible. The
    /// game goes on, since nothing could resume it.
    void Pause() const;

    /// Oldest first.
    std::span<const Segment> Lines() const { return lines; }
    std::span<const Ball> Spheres() const { return spheres; }

    /// Drops whatever has had its time.
    void BeginFrame();

private:
    std::vector<Segment> lines;
    std::vector<Ball> spheres;
    bool visible = false;
};

} // namespace Engine
