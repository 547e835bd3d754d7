/*
 * Counts allocations to check that running systems settle into frames that need none. Both tests
 * drive a SystemManager by hand, with Awake before the first update, and compare the counter
 * before and after a stretch of work.
 */
#include "ecs/sample_components.h"
#include "ecs/system.h"
#include "support/allocation_count.h"

#include <gmock/gmock.h>

#include <array>

namespace Vemor::Ecs {
namespace {

/// Replaces all its entities in every frame, and keeps a delayed call and an event going.
struct BusySystem final : System {
    Injected<Filter<A, Tag>> filter{this};

    void Update() override {
        for (int i : *filter) {
            // The loop's enumerator keeps the rows in place, so destroying an entity here does not
            // disturb the indices still to come.
            filter->GetEntity(i).Destroy();
        }
        for (int i = 0; i < 200; ++i) {
            const Entity entity = world->NewEntity();
            entity.AddComponent<A>();
            entity.AddComponent<Tag>();
        }
        CallLater(0.0f, [this] { SendEvent(B()); });
    }
};

TEST(Allocation, ASteadyFrameMakesNone) {
    World world;
    SystemManager manager(world);
    manager.AddSystem<BusySystem>(0);
    manager.Awake();
    const auto allocationsInFiveFrames = [&] {
        const int before = Testing::AllocationCount();
        for (int frame = 0; frame < 5; ++frame) {
            manager.FixedUpdate();
            manager.Update();
            manager.LateUpdate();
        }
        return Testing::AllocationCount() - before;
    };
    // The first frames must allocate, which also shows that the counter works; by the next five,
    // storage has reached its working size.
    EXPECT_GT(allocationsInFiveFrames(), 0);
    EXPECT_EQ(allocationsInFiveFrames(), 0);
}

TEST(Allocation, DelayedCallsMoveAsTheyFire) {
    struct Idle final : System {};
    World world;
    SystemManager manager(world);
    Idle& idle = manager.AddSystem<Idle>(0);
    manager.Awake();
    manager.Update();
    int fired = 0;
    const std::array<double, 4> ballast{}; // too big for an action to hold without allocating
    for (int i = 0; i < 4; ++i) {
        idle.CallLater(0.0f, [&fired, ballast] { fired += static_cast<int>(ballast[0]) + 1; });
    }
    // Counting starts once the calls are queued, as storing them may allocate; a copy made while
    // firing would show up here.
    const int before = Testing::AllocationCount();
    manager.Update();
    EXPECT_EQ(Testing::AllocationCount() - before, 0);
    EXPECT_EQ(fired, 4);
}

} // namespace
} // namespace Vemor::Ecs
