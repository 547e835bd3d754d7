/*
 * Checks how component slots are numbered, created, given back and reused. A pool hands out
 * indices, a recycled index serves a later request, and a type's own create and reset hooks work
 * on the component in its slot. Tags and the debug accessors follow rules of their own.
 */
#include "ecs/component_pool.h"

#include "ecs/component_pool_idx.h"
#include "ecs/sample_components.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vemor::Ecs {
namespace {

using testing::ElementsAre;

/// Its create hook can be told to add to its own pool, past the point where the pool grows.
struct Sprout : IComponentCustomCreate<Sprout> {
    static inline ComponentPool<Sprout>* pool = nullptr;
    static inline int toAdd = 0;
    int value = 0;

    static void CustomCreate(Sprout& comp) {
        comp.value = 1;
        // toAdd is zeroed before the first nested call; otherwise each new component would run
        // this hook with the same count and recurse without end.
        for (int n = std::exchange(toAdd, 0); n > 0; --n) {
            pool->NewComponent();
        }
        // This comes after the pool may have grown, so a reference left pointing at old storage
        // would lose the step.
        ++comp.value;
    }
};

TEST(ComponentPoolIdx, NumbersEachTypeOnceAtItsFirstUse) {
    struct First {};
    struct Second {};
    // Second is used first and so gets the lower number; the order of declaration plays no part.
    const int second = ComponentPoolIdx<Second>::PoolIdx();
    EXPECT_EQ(ComponentPoolIdx<First>::PoolIdx(), second + 1);
    EXPECT_EQ(ComponentPoolIdx<Second>::PoolIdx(), second);
}

TEST(ComponentPool, ReusesTheLastSlotGivenBackAndClearsIt) {
    ComponentPool<A> pool;
    for (int i = 0; i < 65; ++i) {
        ASSERT_EQ(pool.NewComponent(), i);
        pool.GetComponent(i).value = i;
    }
    pool.RecycleComp(3);
    pool.RecycleComp(5);
    EXPECT_THROW(pool.RecycleComp(128), Engine::IndexError);

    // Freed slots come back last in, first out; only then does the pool go on to 65, the first
    // index not yet used.
    for (const int slot : {5, 3, 65}) {
        EXPECT_EQ(pool.NewComponent(), slot);
        EXPECT_EQ(pool.GetComponent(slot).value, 0);
    }
    EXPECT_EQ(pool.GetComponent(63).value, 63);
}

TEST(ComponentPool, CreatesASlotOnceAndHandsOnWhatItsResetLeft) {
    static std::vector<const void*> hookedAt;
    struct Diary : IComponentCustomCreate<Diary>, IComponentCustomReset<Diary> {
        std::string entries;

        static void CustomCreate(Diary& comp) {
            comp.entries += "created ";
            hookedAt.push_back(&comp);
        }
        static void CustomReset(Diary& comp) {
            comp.entries += "reset";
            hookedAt.push_back(&comp);
        }
    };
    ComponentPool<Diary> pool;
    const int slot = pool.NewComponent();
    pool.RecycleComp(slot);
    // The pool neither clears a type that has its own reset hook nor runs the create hook again on
    // a reused slot.
    EXPECT_EQ(pool.GetComponent(pool.NewComponent()).entries, "created reset");
    EXPECT_THAT(hookedAt, ElementsAre(&pool.GetComponent(slot), &pool.GetComponent(slot)));
}

TEST(ComponentPool, AHookMayMakeItsOwnPoolGrow) {
    ComponentPool<Sprout> pool;
    Sprout::pool = &pool;
    // Slot 0 is still in its create hook while slots 1 to 64 are added, which takes the pool to 65
    // components.
    Sprout::toAdd = 64;
    ASSERT_EQ(pool.NewComponent(), 0);
    for (int slot = 0; slot <= 64; ++slot) {
        EXPECT_EQ(pool.GetComponent(slot).value, 2) << slot;
    }
}

TEST(ComponentPool, OnlyAMarkedTypeIsATag) {
    ComponentPool<Tag> tags;
    EXPECT_TRUE(tags.IsDataIgnored());
    EXPECT_EQ(tags.NewComponent(), 0);
    EXPECT_EQ(tags.NewComponent(), 0);
    // A tag pool ignores the index, so even -1 reaches its one shared instance.
    EXPECT_EQ(&tags.GetComponent(-1), &tags.GetComponent(7));

    struct Fieldless {};
    ComponentPool<Fieldless> fieldless;
    EXPECT_EQ(fieldless.NewComponent(), 0);
    EXPECT_EQ(fieldless.NewComponent(), 1);
}

TEST(ComponentPool, DebugAccessorsCopyValuesOfTheRightTypeOnly) {
    ComponentPool<A> pool;
    const int slot = pool.NewComponent();
    pool.DebugSetComponent(slot, A{7});
    EXPECT_THROW(pool.DebugSetComponent(slot, B{8}), Engine::InvalidCastError);
    // Empty braces make an empty std::any, which is reported as null and not as a wrong type.
    EXPECT_THROW(pool.DebugSetComponent(slot, {}), Engine::NullReferenceError);
    EXPECT_EQ(std::any_cast<A>(pool.DebugGetComponent(slot)).value, 7);

    EXPECT_THROW(ComponentPool<Tag>().DebugSetComponent(0, Tag()), Engine::NullReferenceError);
    // std::any holds only copyable types, so a unique_ptr component cannot be handed out this way.
    EXPECT_THROW(ComponentPool<std::unique_ptr<int>>().DebugGetComponent(0),
                 Engine::InvalidOperationError);
}

} // namespace
} // namespace Vemor::Ecs
