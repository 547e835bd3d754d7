#include "bridge/systems/call_later_system.h"

#include "bridge/level_fixture.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

struct CallLaterSystemTest : LevelFixture {
    CallLaterSystemTest() { StartLevel<CallLaterSystem>(); }

    Entity Queue(float timer, std::function<void(Entity)> action) {
        const Entity entity = world->NewEntity();
        entity.AddComponent<CallLaterComp>() = {timer, std::move(action)};
        return entity;
    }

    int calls = 0;
};

TEST_F(CallLaterSystemTest, CallsOnceInTheFrameAfterTheTimeHasRunOut) {
    const Entity entity = Queue(2 * Tick, [&](Entity) { ++calls; });
    const Entity silent = Queue(0.0f, nullptr);

    RunTicks(2);
    EXPECT_EQ(calls, 0);
    RunTicks();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(entity.HasComponent<CallLaterComp>());
    EXPECT_FALSE(silent.HasComponent<CallLaterComp>());
}

TEST_F(CallLaterSystemTest, TriesAThrowingActionAgain) {
    Queue(0.0f, [&](Entity) {
        if (++calls == 1) {
            throw Error("not yet");
        }
    });

    RunTicks(3);

    EXPECT_EQ(calls, 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not yet")));
}

TEST_F(CallLaterSystemTest, AnActionMayDestroyItsOwnAndALaterEntityAndQueueMore) {
    constexpr int Many = 200; // enough to move the pool
    Entity victim;
    Queue(0.0f, [&, text = std::string(Many, 'x')](Entity self) {
        self.Destroy();
        victim.Destroy();
        for ([[maybe_unused]] char letter : text) {
            Queue(0.0f, [&](Entity entity) { calls += entity.IsAlive(); });
        }
    });
    victim = Queue(0.0f, [](Entity) { ADD_FAILURE() << "called for a destroyed entity"; });

    RunTicks();
    EXPECT_EQ(calls, 0);
    RunTicks();
    EXPECT_EQ(calls, Many);
}

} // namespace

} // namespace Vemor::VemorEcsEngineIntegration
