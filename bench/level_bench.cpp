#include "bench/game_run.h"
#include "bench/table.h"
#include "ecs/system.h"
#include "engine/core/frame_time.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/gl_renderer.h"
#include "game/components/human_generator_comp.h"
#include "game/shared/constants.h"
#include "support/allocation_count.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Bench {
namespace {

constexpr float SettlingSeconds = 1.0f; // for the animations to be baked and the curtain to lift

constexpr const char* HeapGrowth = "bytes gained in 200 loads";
constexpr const char* Humans = "humans";
constexpr const char* DrawCalls = "draw calls";
constexpr const char* Triangles = "triangles";

int CountSlots() {
    int slots = 0;
    for (const Entity tower : GameRun::EntitiesWith<HumanGeneratorComp>()) {
        slots += Count(tower.GetComponent<HumanGeneratorComp>().formation.localPositions);
    }
    return slots;
}

/// The shipped level whose towers hold the most humans. Not while another GameRun lives.
const std::string& BusiestLevel() {
    static const std::string busiest = [] {
        GameRun game;
        return std::ranges::max(game.ShippedLevels(), {}, [&](const std::string& level) {
            game.Load(level);
            return CountSlots();
        });
    }();
    return busiest;
}

/// Lets the towers breed in peace.
void FillTowers(GameRun& game) {
    game.Level().systemManager.DisableSystems(Constants::GameSystemGroup);
    for (const Entity tower : game.EntitiesWith<HumanGeneratorComp>()) {
        while (tower.GetComponent<HumanGeneratorComp>().HasRoom()) {
            game.RunFrame(Time::MaxDelta);
        }
    }
}

/// As the program starts: every model and template is still to be read.
void LoadFirst(benchmark::State& state) {
    const std::string& level = BusiestLevel();
    GameRun game;
    for (auto _ : state) {
        game.Load(level);
    }
}

void LoadNext(benchmark::State& state) {
    const std::string& level = BusiestLevel();
    GameRun game;
    game.Load(level);
    for (auto _ : state) {
        game.Load(level);
    }
}

/// Round and round the level list, playing each level for a moment. The first rounds read the
/// assets and grow the engine's lists; the heap is compared on the same level after them.
void LoadMany(benchmark::State& state) {
    constexpr int Loads = 200;
    GameRun game;
    const std::vector<std::string> levels = game.ShippedLevels();
    const auto play = [&](int count) {
        for (int left = count - 1; left >= 0; --left) {
            game.Load(levels[left % levels.size()]);
            game.RunSeconds(SettlingSeconds);
        }
    };
    play(2 * Count(levels));
    const std::int64_t bytesBefore = Testing::HeapBytes();
    for (auto _ : state) {
        play(Loads);
    }
    state.counters[HeapGrowth] = static_cast<double>(Testing::HeapBytes() - bytesBefore);
}

/// A whole frame with every tower full, until its last pixel is drawn. Without a graphics card, or
/// with LIBGL_ALWAYS_SOFTWARE=1, the processor draws it.
void FrameDrawn(benchmark::State& state) {
    const std::string& level = BusiestLevel();
    GameRun game;
    Window window(Window::Kind::Offscreen, Screen::DefaultSize);
    GlRenderer renderer;
    const auto drawFrame = [&] {
        game.RunFrame();
        renderer.Draw();
        benchmark::DoNotOptimize(renderer.ReadPixels());
    };
    game.Load(level);
    FillTowers(game);
    game.RunSeconds(SettlingSeconds);
    drawFrame(); // the driver compiles its shaders
    for (auto _ : state) {
        drawFrame();
    }
    state.SetLabel(level);
    state.counters[Humans] = CountSlots();
    state.counters[DrawCalls] = renderer.GetStatistics().drawCalls;
    state.counters[Triangles] = renderer.GetStatistics().triangles;
}

BENCHMARK(LoadFirst)->Name("load/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadNext)->Name("load/next")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMany)->Name("load/200")->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
BENCHMARK(FrameDrawn)
    ->Name("frame/drawn")
    ->Iterations(Runtime::SteadyRate)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

const Figure firstLoad("load/first", Figure::Milliseconds);
const Figure nextLoad("load/next", Figure::Milliseconds);
const Figure heapGrowth("load/200", HeapGrowth);
const Figure drawnFrame("frame/drawn", Figure::Milliseconds, 16.7);
const Figure drawnHumans("frame/drawn", Humans);
const Figure drawCalls("frame/drawn", DrawCalls);

} // namespace
} // namespace Bench
