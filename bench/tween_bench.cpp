/*
 * Measures what the tween system costs per frame, as a ratio to the bare work. Both benchmarks
 * move CrowdSize objects with the same kind of jump, one by calling the step directly and the
 * other through a SystemManager update. The crowd and the axes must stay alike in both, or the
 * ratio compares different work.
 */
#include "bench/table.h"
#include "engine/core/frame_time.h"
#include "engine/scene/scene.h"
#include "tween/steps/position_tweens.h"
#include "tween/tween_extensions.h"
#include "tween/tween_system.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Bench {
namespace {

using namespace Vemor::Tween;

constexpr int CrowdSize = 4096;
constexpr float DeltaTime = 1.0f / 60.0f;
// Long enough that no jump ends while it is timed: at 1/60 s an iteration, that would take 6e10
// iterations.
constexpr float Endless = 1e9f; // seconds

/// The yardstick: the same steps applied straight to the same objects.
void JumpBare(benchmark::State& state) {
    Scene scene;
    std::vector<std::pair<Transform*, JumpTween>> crowd;
    for (int i = 0; i < CrowdSize; ++i) {
        crowd.emplace_back(&scene.CreateObject()->GetTransform(),
                           JumpTween::JumpTo({}, Axis::Right, Axis::Up));
    }
    float time = 0.0f;
    for (auto _ : state) {
        time += DeltaTime;
        for (auto& [transform, step] : crowd) {
            Vec3 position{};
            Quat rotation = NoRotation;
            Vec3 scale{};
            step.Interpolate(position, rotation, scale, time / Endless);
            // Only the position is written back; the rotation and the scale are there because
            // Interpolate takes them.
            transform->SetPosition(position);
        }
    }
}

void JumpTweened(benchmark::State& state) {
    Scene scene;
    World world;
    SystemManager manager(world);
    manager.AddSystem<TweenSystem>(0);
    manager.Awake();
    for (int i = 0; i < CrowdSize; ++i) {
        TweenExtensions::Tween(GameObjectEntity::CreateEntity(world), false)
            .JumpTo(Axis::Right, Axis::Up, Endless)
            .Start();
    }
    // Set once, ahead of the loop, so that only Update is timed.
    Time::BeginFrame(DeltaTime);
    for (auto _ : state) {
        manager.Update();
    }
}

BENCHMARK(JumpBare)->Name("tween/bare")->Unit(benchmark::kMicrosecond);
BENCHMARK(JumpTweened)->Name("tween/system")->Unit(benchmark::kMicrosecond);

// Both strings must match the registered names exactly, since the table finds its runs by them.
const Ratio tweenFrame("tween/system", "tween/bare");

} // namespace
} // namespace Bench
