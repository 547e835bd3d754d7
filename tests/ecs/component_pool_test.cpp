#include "ecs/component_pool.h"

#include "ecs/component_pool_idx.h"
#include "ecs/sample_components.h"

#include <gmock/gmock.h>

#include <memory>

namespace Vemor::Ecs {
namespace {

TEST(ComponentPoolIdx, NumbersEachTypeOnceAtItsFirstUse) {
    struct First {};
    struct Second {};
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

    for (const int slot : {5, 3, 65}) {
        EXPECT_EQ(pool.NewComponent(), slot);
        EXPECT_EQ(pool.GetComponent(slot).value, 0);
    }
    EXPECT_EQ(pool.GetComponent(63).value, 63);
}

TEST(ComponentPool, CreatesASlotOnceAndHandsOnWhatItsResetLeft) {
    struct Diary : IComponentCustomCreate<Diary>, IComponentCustomReset<Diary> {
        std::string entries;

        static void CustomCreate(Diary& comp) { comp.entries += "created "; }
        static void CustomReset(Diary& comp) { comp.entries += "reset"; }
    };
    ComponentPool<Diary> pool;
    pool.RecycleComp(pool.NewComponent());
    EXPECT_EQ(pool.GetComponent(pool.NewComponent()).entries, "created reset");
}

TEST(ComponentPool, OnlyAMarkedTypeIsATag) {
    ComponentPool<Tag> tags;
    EXPECT_TRUE(tags.IsDataIgnored());
    EXPECT_EQ(tags.NewComponent(), 0);
    EXPECT_EQ(tags.NewComponent(), 0);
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
    EXPECT_THROW(pool.DebugSetComponent(slot, {}), Engine::NullReferenceError);
    EXPECT_EQ(std::any_cast<A>(pool.DebugGetComponent(slot)).value, 7);

    EXPECT_THROW(ComponentPool<Tag>().DebugSetComponent(0, Tag()), Engine::NullReferenceError);
    EXPECT_THROW(ComponentPool<std::unique_ptr<int>>().DebugGetComponent(0),
                 Engine::InvalidOperationError);
}

} // namespace
} // namespace Vemor::Ecs
