/*
 * Checks entity handles and the World behind them: identity, reuse of indices under new
 * generations, what a stale handle may do, and teardown. Hooked components carry an onReset
 * callback, and the later tests use it to change the world in the middle of a removal, where
 * records and pools may move or the entity may already be going. The filters are fetched before
 * the components are added and then show which entities are still listed.
 */
#include "ecs/world.h"

#include "ecs/debug_name_comp.h"
#include "ecs/filter.h"
#include "ecs/sample_components.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

namespace Vemor::Ecs {
namespace {

using testing::ElementsAre;

TEST(Entity, IsIdentifiedByIndexAndGenerationAlone) {
    World world;
    EXPECT_EQ(Entity(2, 5, world), Entity(2, 5, nullptr));
    EXPECT_NE(Entity(2, 5, world), Entity(2, 6, world));
    // The hash equals index * 397 xor generation in wrapping 32-bit arithmetic: 2 * 397 = 794, and
    // 794 xor 5 = 799. For the null entity, -397 xor -1 = 396. The line below covers a product
    // that overflows.
    EXPECT_EQ(Entity(2, 5, world).GetHashCode(), 799);
    EXPECT_EQ(Entity(0x7fffffff, 0, world).GetHashCode(), 0x7ffffe73);
    EXPECT_EQ(Entity::Null.GetHashCode(), 396);
    EXPECT_EQ(Entity::Null.ToString(), "Entity -1, -1");
}

TEST(Entity, WithoutAWorldIsDeadAndCannotBeUsed) {
    // The temporary world dies at the end of this statement. The successor may take over its
    // address and has an entity of the same index and generation, yet the orphan must not count as
    // alive.
    const Entity orphan = World().NewEntity();
    World successor;
    successor.NewEntity();

    for (const Entity entity : {Entity::Null, Entity(), orphan}) {
        EXPECT_FALSE(entity.IsAlive());
        EXPECT_THROW(entity.Destroy(), Engine::NullReferenceError);
        EXPECT_THROW(entity.AddComponent<A>(), Engine::NullReferenceError);
    }
    EXPECT_TRUE(Entity().IsNull());
    EXPECT_FALSE(orphan.IsNull());
}

class WorldTest : public testing::Test {
protected:
    World world;
    // Initialised after the world that it needs, and gets index 0, generation 0, on which the
    // expected indices below rely.
    const Entity entity = world.NewEntity();
};

TEST_F(WorldTest, ReusesTheIndexFreedLastWithANewGeneration) {
    const Entity second = world.NewEntity();
    entity.Destroy();
    second.Destroy();
    // A second Destroy through the stale handle must do nothing. Otherwise index 0 would be on the
    // free list twice, and ahead of index 1.
    entity.Destroy();

    EXPECT_EQ(world.NewEntity(), Entity(1, 1, world));
    EXPECT_EQ(world.NewEntity(), Entity(0, 1, world));
    EXPECT_EQ(world.NewEntity(), Entity(2, 0, world));
}

TEST_F(WorldTest, AddingTwiceKeepsTheComponentAndRemovingTheLastKeepsTheEntity) {
    using VemorEcsEngineIntegration::DebugNameComp;
    entity.SetName("first");
    entity.SetName("second");
    EXPECT_EQ(entity.AddComponent<DebugNameComp>().name, "second");

    entity.RemoveComponent<DebugNameComp>();
    EXPECT_TRUE(entity.IsAlive());
    EXPECT_THROW(entity.GetComponent<DebugNameComp>(), Engine::MissingKeyError);
    EXPECT_THROW(entity.GetComponent<A>(), Engine::MissingKeyError);
    // No A was ever added in this world, so the world has no pool to ask.
    EXPECT_THROW(world.IsDataIgnored(ComponentPoolIdx<A>::PoolIdx()), Engine::MissingKeyError);
}

TEST_F(WorldTest, ADeadHandleCannotTouchTheEntityThatReusesItsIndex) {
    entity.AddComponent<A>();
    entity.Destroy();
    EXPECT_FALSE(entity.HasComponent<A>());
    const Entity heir = world.NewEntity();
    heir.AddComponent<A>().value = 7;

    // HasComponent looks at the index alone and so sees the heir's component. Reading and adding
    // through the stale handle throw, while the removals and Destroy below are silently ignored.
    EXPECT_TRUE(entity.HasComponent<A>());
    EXPECT_THROW(entity.GetComponent<A>(), Engine::MissingKeyError);
    EXPECT_THROW(entity.AddComponent<B>(), Engine::InvalidOperationError);
    entity.RemoveComponent<A>();
    entity.RemoveAllComponents();
    entity.Destroy();

    EXPECT_EQ(heir.GetComponent<A>().value, 7);
    EXPECT_FALSE(heir.HasComponent<B>());
}

TEST_F(WorldTest, DestroyNotifiesFirstThenResetsInOrderAndSparesEmptyEntities) {
    const auto& filter = world.GetFilter<Filter<Hooked<2>>>();
    const Entity empty = world.NewEntity();
    std::vector<std::string> events;
    world.OnDestroy.Add([&] { events.push_back("event"); });
    entity.AddComponent<Hooked<1>>().onReset = [&] {
        events.push_back("first");
        EXPECT_TRUE(entity.IsAlive());
        // The entity has left the filter for Hooked<2> before the first hook runs, although that
        // component is reset only later.
        EXPECT_TRUE(filter.IsEmpty());
    };
    entity.AddComponent<Hooked<2>>().onReset = [&] { events.push_back("second"); };

    world.Destroy();
    EXPECT_THAT(events, ElementsAre("event", "first", "second"));
    EXPECT_FALSE(entity.IsAlive());
    // World.Destroy passes over entities without components, so this handle still counts as alive.
    EXPECT_TRUE(empty.IsAlive());
}

TEST_F(WorldTest, AResetHookMayGrowTheRecordsAndItsOwnPool) {
    const auto& filter = world.GetFilter<Filter<Hooked<1>>>();
    std::vector<Entity> spawned;
    entity.AddComponent<Hooked<1>>().onReset = [&] {
        // Two hundred additions make both the entity records and this component's pool grow, so
        // teardown may not hold a reference to either across the hook. The A added below gives it
        // more work to do afterwards.
        for (int i = 0; i < 200; ++i) {
            spawned.emplace_back(world.NewEntity()).AddComponent<Hooked<1>>().value = i;
        }
    };
    entity.AddComponent<A>();
    entity.Destroy();

    ASSERT_EQ(Rows(filter), spawned);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(spawned[i].IsAlive());
        EXPECT_EQ(filter.Get1(i).value, i);
    }
}

TEST_F(WorldTest, AResetHookSeesItsEntityWholeWhileItIsTornDown) {
    const auto& filter = world.GetFilter<Filter<Hooked<2>>>();
    // The order matters: RemoveAllComponents leaves the entity alive for the second round, and
    // Destroy ends it.
    for (const auto tearDown : {&Entity::RemoveAllComponents, &Entity::Destroy}) {
        int laterResets = 0;
        entity.AddComponent<B>().value = 5;
        entity.AddComponent<Hooked<1>>().onReset = [&] {
            EXPECT_TRUE(entity.IsAlive());
            EXPECT_TRUE(filter.IsEmpty());
            EXPECT_TRUE(entity.HasComponent<B>());
            EXPECT_EQ(entity.GetComponent<Hooked<2>>().value, 7);
            // Removing a component whose reset is still to come leaves it in place for Add and
            // Get, and its own reset still runs exactly once.
            entity.RemoveComponent<Hooked<2>>();
            EXPECT_EQ(&entity.AddComponent<Hooked<2>>(), &entity.GetComponent<Hooked<2>>());

            // What was reset before this hook is back in its pool, and nothing new may come.
            EXPECT_THROW(entity.GetComponent<B>(), Engine::MissingKeyError);
            EXPECT_THROW(entity.AddComponent<B>(), Engine::InvalidOperationError);
            EXPECT_THROW(entity.AddComponent<C>(), Engine::InvalidOperationError);
        };
        Hooked<2>& later = entity.AddComponent<Hooked<2>>();
        later.value = 7;
        later.onReset = [&] { ++laterResets; };
        (entity.*tearDown)();

        EXPECT_EQ(laterResets, 1);
        EXPECT_FALSE(entity.HasComponent<B>() || entity.HasComponent<Hooked<2>>());
    }
    EXPECT_FALSE(entity.IsAlive());
}

TEST_F(WorldTest, AResetHookMayDestroyItsOwnEntity) {
    const auto& filter = world.GetFilter<Filter<Hooked<1>>>();
    const struct {
        void (Entity::*trigger)() const;
        bool freesTheIndexAtOnce; // or when the teardown that runs the hook ends
    } cases[] = {
        {&Entity::RemoveComponent<Hooked<1>>, true},
        {&Entity::Destroy, false},
        {&Entity::RemoveAllComponents, false},
    };
    for (const auto& each : cases) {
        const Entity victim = world.NewEntity();
        Entity heir;
        int siblingResets = 0;
        victim.AddComponent<Hooked<1>>().onReset = [&] {
            // Destroying the entity from its own hook makes the handle dead at once, even while an
            // outer Destroy or RemoveAllComponents is still at work on it.
            victim.Destroy();
            EXPECT_FALSE(victim.IsAlive());
            heir = world.NewEntity();
            heir.AddComponent<Hooked<1>>();
        };
        victim.AddComponent<Hooked<2>>().onReset = [&] { ++siblingResets; };
        (victim.*each.trigger)();

        EXPECT_EQ(siblingResets, 1);
        EXPECT_FALSE(victim.IsAlive());
        EXPECT_TRUE(heir.IsAlive());
        // After RemoveComponent the nested Destroy frees the index immediately, so the heir takes
        // it. In the other two cases the outer teardown holds the index until it ends, and "next"
        // gets it instead.
        EXPECT_EQ(heir.idx == victim.idx, each.freesTheIndexAtOnce);
        EXPECT_THAT(Rows(filter), ElementsAre(heir));
        const Entity next = world.NewEntity();
        EXPECT_EQ(next.idx == victim.idx, !each.freesTheIndexAtOnce);
        // If the nested and the outer teardown both freed the index, it would be handed out a
        // second time here.
        EXPECT_NE(world.NewEntity().idx, victim.idx);
        // Clears the filter for the next case, which again expects a single row.
        heir.Destroy();
    }
}

TEST_F(WorldTest, AResetHookMayAddToItsOwnEntity) {
    const auto& filter = world.GetFilter<Filter<Hooked<1>>>();
    entity.AddComponent<Hooked<1>>().onReset = [&] { entity.AddComponent<Hooked<1>>().value = 7; };
    entity.RemoveComponent<Hooked<1>>();
    ASSERT_THAT(Rows(filter), ElementsAre(entity));
    EXPECT_EQ(filter.Get1(0).value, 7);

    // During Destroy, unlike after RemoveComponent, what the hook adds must not survive: neither
    // the filter nor the entity that reuses the index may show it.
    filter.Get1(0).onReset = [&] { entity.AddComponent<Hooked<1>>(); };
    entity.Destroy();
    EXPECT_TRUE(filter.IsEmpty());
    EXPECT_FALSE(world.NewEntity().HasComponent<Hooked<1>>());
}

TEST_F(WorldTest, AResetHookThatThrowsLeavesTheWorldSound) {
    const auto& filter = world.GetFilter<Filter<Hooked<1>>>();
    const auto fail = [] { throw std::domain_error("hook"); };
    entity.AddComponent<Hooked<1>>().onReset = fail;
    EXPECT_THROW(entity.RemoveComponent<Hooked<1>>(), std::domain_error);
    EXPECT_TRUE(filter.IsEmpty());

    int laterResets = 0;
    entity.AddComponent<Hooked<1>>().onReset = fail;
    entity.AddComponent<Hooked<2>>().onReset = [&] { ++laterResets; };
    // The exception reaches the caller only after the remaining components have been reset.
    EXPECT_THROW(entity.Destroy(), std::domain_error);
    EXPECT_TRUE(filter.IsEmpty());
    EXPECT_EQ(laterResets, 1);

    // A Destroy that threw leaves the entity alive but empty, so it accepts a component and a
    // second Destroy finishes the job.
    entity.AddComponent<A>();
    entity.Destroy();
    EXPECT_FALSE(entity.IsAlive());
}

} // namespace
} // namespace Vemor::Ecs
