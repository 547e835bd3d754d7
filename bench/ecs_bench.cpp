/*
 * Measures what the entity world adds to plain work on arrays. WalkBare and WalkFilter run the
 * same Move over equally many pairs, from two vectors and through a filter, while Churn makes and
 * destroys that many entities. The rows at the end find benchmarks by the text given to Name, so
 * both must change together.
 */
#include "bench/table.h"
#include "ecs/filter.h"
#include "ecs/world.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Bench {
namespace {

using namespace Vemor::Ecs;

constexpr int EntityCount = 16'384;
constexpr float DeltaTime = 1.0f / 60.0f;

struct Position {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct Velocity {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

constexpr Velocity Drift{1.0f, 2.0f, 3.0f};

void Move(Position& position, const Velocity& velocity) {
    position.x += velocity.x * DeltaTime;
    position.y += velocity.y * DeltaTime;
    position.z += velocity.z * DeltaTime;
}

Entity NewMover(World& world) {
    const Entity entity = world.NewEntity();
    entity.AddComponent<Position>();
    entity.AddComponent<Velocity>() = Drift;
    return entity;
}

void WalkBare(benchmark::State& state) {
    std::vector<Position> positions(EntityCount);
    std::vector<Velocity> velocities(EntityCount, Drift);
    // Lets the address escape, so that ClobberMemory makes the stored positions count as read;
    // otherwise the compiler could drop the stores.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    for (auto _ : state) {
        for (int i = 0; i < EntityCount; ++i) {
            Move(positions[i], velocities[i]);
        }
        benchmark::ClobberMemory();
    }
}

void WalkFilter(benchmark::State& state) {
    World world;
    auto& movers = world.GetFilter<Filter<Position, Velocity>>();
    for (int i = 0; i < EntityCount; ++i) {
        NewMover(world);
    }
    for (auto _ : state) {
        for (int i : movers) {
            // Get1 and Get2 follow the order of the filter's type arguments: Position, then
            // Velocity.
            Move(movers.Get1(i), movers.Get2(i));
        }
        benchmark::ClobberMemory();
    }
}

void Churn(benchmark::State& state) {
    World world;
    world.GetFilter<Filter<Position, Velocity>>();
    std::vector<Entity> entities(EntityCount);
    const auto cycle = [&] {
        for (Entity& entity : entities) {
            entity = NewMover(world);
        }
        for (const Entity& entity : entities) {
            entity.Destroy();
        }
    };
    cycle(); // grows the world to its steady size
    for (auto _ : state) {
        cycle();
    }
}

BENCHMARK(WalkBare)->Name("walk/bare")->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkFilter)->Name("walk/filter")->Unit(benchmark::kMicrosecond);
BENCHMARK(Churn)->Name("churn")->Unit(benchmark::kMicrosecond);

const Ratio filterWalk("walk/filter", "walk/bare", 5.0);
// One cycle against one bare walk of equal count: making and destroying an entity may cost as much
// as 160 calls of Move.
const Ratio churn("churn", "walk/bare", 160.0);

} // namespace
} // namespace Bench
