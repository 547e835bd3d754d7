#include "bench/game_run.h"
#include "bench/table.h"
#include "engine/render/draw_queue.h"
#include "game/components/animation_mesh_comp.h"
#include "game/components/human_comp.h"
#include "game/components/path_follower_comp.h"
#include "game/path/path_math.h"
#include "game/shared/animation_mesh_generator.h"
#include "game/shared/constants.h"
#include "game/systems/bridge_system.h"
#include "game/systems/multiplication_system.h"
#include "support/allocation_count.h"
#include "tween/tween_comp.h"

#include <benchmark/benchmark.h>

namespace Bench {
namespace {

// The crowd runs laps of a circle that leads through the gate of this level. So nobody arrives
// while frames are timed, and about one walker in eleven is inside the gate at any moment.
constexpr const char* CrowdLevel = "scenes/benchmarks/crowd.json";
constexpr float LapRadius = 7.0f;
constexpr float LapLength = 2.0f * Pi * LapRadius;
constexpr int Laps = 4;
constexpr float LaneOffset = 0.25f;

constexpr float SettlingSeconds = 1.5f; // for the gate to rise and the animations to be baked
constexpr float WarmUpSeconds = 1.0f;
constexpr int TimedFrames = 4 * Runtime::SteadyRate;

constexpr const char* BytesPerHuman = "bytes per human";
constexpr const char* CrowdDrawCalls = "draw calls for the crowd";
constexpr const char* Allocations = "allocations when nothing is made";

/// It starts in the gate.
std::shared_ptr<const BridgePath> Circuit() {
    std::vector<Vec3> points;
    for (float along = 0.0f; along < Laps * LapLength; along += BridgePath::PointSpacing) {
        const float angle = along / LapRadius;
        points.emplace_back(std::cos(angle) * LapRadius, 0.0f, std::sin(angle) * LapRadius);
    }
    return std::make_shared<const BridgePath>(std::move(points));
}

struct Place {
    PathWalker walker;
    Vec3 offset{};
};

/// In two lanes, spread evenly over the route's first `length` units.
std::vector<Place> LineUp(const BridgePath& route, int count, float length) {
    std::vector<Place> places;
    PathWalker walker = PathMath::GetStartWalker(route.points);
    for (int i = 0; i < count; ++i) {
        places.push_back({walker, {i % 2 == 1 ? LaneOffset : -LaneOffset, 0.0f, 0.0f}});
        PathMath::Walk(route.points, walker, length / static_cast<float>(count));
    }
    return places;
}

/// The crowd's level, once its gate is up.
class CrowdRun : public GameRun {
public:
    CrowdRun() {
        Load(CrowdLevel);
        RunSeconds(SettlingSeconds);
        gate = EntitiesWith<MultiplicationComp>().front();
    }

    /// Makes the walkers that a bridge would have sent.
    std::vector<Entity> Send(int count, float length) const {
        LevelController& level = Level();
        const Template human =
            level.prefabReferences->Side(HumanInfo::Type::Player).humanEntityPrefab;
        const Entity target = EntitiesWith<HumanGeneratorComp>().back();
        std::vector<Entity> walkers;
        for (const auto& [walker, offset] : LineUp(*route, count, length)) {
            const Entity entity = GameObjectEntity::CreateEntity(
                level.gameWorld, human, walker.currentPosition, NoRotation);
            entity.GetComponent<AnimationMeshComp>().animationIdx = AnimationMeshGenerator::Running;
            entity.AddComponent<PathFollowerComp>() = {route, target, walker, offset};
            walkers.push_back(entity);
        }
        return walkers;
    }

    /// These have had their copies, so the gate reports them on every lap and makes no more.
    void SendMultiplied(int count) const {
        for (const Entity walker : Send(count, LapLength)) {
            walker.AddComponent<MultipliedMarkComp>().Mark(gate.GetHashCode());
        }
    }

    bool IsGateUp() const {
        return gate.GetComponent<TransformComp>().transform->Position().y ==
               MultiplicationSystem::SurfacedY;
    }

    /// It throbs again and again for as long as walkers keep entering it.
    bool IsGateThrobbing() const { return gate.HasComponent<TweenComp>(); }

private:
    std::shared_ptr<const BridgePath> route = Circuit();
    Entity gate;
};

/// The yardstick: the game's own arithmetic for a walker, and nothing around it. Two passes are
/// faster than one, in which the processor would wait for each rotation.
void FrameBare(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    const std::shared_ptr<const BridgePath> route = Circuit();
    std::vector<Place> places = LineUp(*route, count, LapLength);
    std::vector<Vec3> positions(count);
    std::vector<Quat> rotations(count);
    std::vector<Mat4> matrices(count);
    const Quat upright = Euler(-90.0f, 0.0f, 0.0f);
    benchmark::DoNotOptimize(matrices.data());
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto& [walker, offset] = places[i];
            PathMath::Walk(route->points, walker, Constants::Speed * Runtime::SteadyDelta);
            const Vec3 position =
                walker.currentPosition + route->rights[walker.currentIdx] * offset.x;
            rotations[i] = LookRotation(position - positions[i]);
            positions[i] = position;
        }
        for (int i = 0; i < count; ++i) {
            matrices[i] = Trs(positions[i], rotations[i] * upright, Vec3(1.0f));
        }
        benchmark::ClobberMemory();
    }
}

void FrameGame(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    CrowdRun game;
    const std::int64_t bytesBefore = Testing::HeapBytes();
    game.SendMultiplied(count);
    game.RunSeconds(WarmUpSeconds);

    int allocations = 0;
    int throbs = 0;
    for (auto _ : state) {
        const bool wasThrobbing = game.IsGateThrobbing();
        const int allocationsBefore = Testing::AllocationCount();
        game.RunFrame();
        if (game.IsGateThrobbing() && !wasThrobbing) {
            ++throbs; // this frame made a tween
        } else {
            allocations += Testing::AllocationCount() - allocationsBefore;
        }
    }

    state.counters[Allocations] = allocations;
    state.counters[BytesPerHuman] = static_cast<double>(Testing::HeapBytes() - bytesBefore) / count;
    state.counters[CrowdDrawCalls] = Count(DrawQueue::Current().Batches());
    Require(Count(game.EntitiesWith<PathFollowerComp>()) == count, "the crowd keeps its size");
    Require(game.IsGateUp() && throbs > 1, "walkers pass a raised gate");
}

/// The slowest frame from the launch of a bridge until the last of its humans has fought.
void SpikeBridge(benchmark::State& state) {
    constexpr float SortieSeconds = 12.0f;
    for (auto _ : state) {
        GameRun game;
        game.Load("scenes/benchmarks/sortie.json");
        game.RunSeconds(SettlingSeconds);

        const std::vector<Entity> towers = game.EntitiesWith<HumanGeneratorComp>();
        const auto& from = towers[0].GetComponent<HumanGeneratorComp>();
        const auto& to = towers[1].GetComponent<HumanGeneratorComp>();
        const Entity lastToLeave = from.humans.front();
        const Vec3 ends[] = {from.PointTowards(to.pos, from.radius),
                             to.PointTowards(from.pos, to.radius)};
        LevelController& level = game.Level();
        const Entity bridge = GameObjectEntity::CreateEntity(
            level.gameWorld, level.prefabReferences->bridgeEntityPrefab);
        BridgeSystem::Launch(bridge, from.type, towers[0], towers[1],
                             PathMath::Resample(ends, BridgePath::PointSpacing));

        state.SetIterationTime(game.SlowestFrame(SortieSeconds));
        Require(!bridge.IsAlive() && !lastToLeave.IsAlive(), "everyone crosses and fights");
    }
}

/// The slowest frame when a whole crowd is in the gate at once, and each gets three copies.
void SpikeGate(benchmark::State& state) {
    const int count = static_cast<int>(state.range());
    for (auto _ : state) {
        CrowdRun game;
        game.Send(count, 1.0f);
        state.SetIterationTime(game.SlowestFrame(1.0f));
        Require(Count(game.EntitiesWith<PathFollowerComp>()) == 4 * count, "all are multiplied");
    }
}

void AsFrames(benchmark::internal::Benchmark* frames) {
    frames->Iterations(TimedFrames)->Unit(benchmark::kMicrosecond);
}

void AsSpike(benchmark::internal::Benchmark* spike) {
    spike->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(FrameBare)->Name("frame/bare")->Arg(10'000)->Apply(AsFrames);
BENCHMARK(FrameGame)->Name("frame/game")->Arg(10'000)->Arg(1'000)->Apply(AsFrames);
BENCHMARK(SpikeBridge)->Name("spike/bridge/300")->Apply(AsSpike);
BENCHMARK(SpikeGate)->Name("spike/gate")->Arg(300)->Apply(AsSpike);

const Ratio overhead("frame/game/10000", "frame/bare/10000", 4.0);
const Ratio scaling("frame/game/10000", "frame/game/1000", 12.0);

const Figure frameTime("frame/game/10000", Figure::Milliseconds);
const Figure allocations("frame/game/10000", Allocations, 0.0);
const Figure humanSize("frame/game/10000", BytesPerHuman, 3072.0);
const Figure largeCrowdCalls("frame/game/10000", CrowdDrawCalls);
const Figure smallCrowdCalls("frame/game/1000", CrowdDrawCalls);
const Figure bridgeSpike("spike/bridge/300", Figure::Milliseconds);
const Figure gateSpike("spike/gate/300", Figure::Milliseconds);

} // namespace
} // namespace Bench
