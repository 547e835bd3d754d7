/*
 * Follows entities in and out of filters as components come and go and entities are destroyed.
 * Spawn gives an entity an A, the fixture's filter picks it up, and the tests read the rows
 * directly or through an enumerator that holds changes back. The fixture asks for its filter
 * before any entity exists, because a filter does not collect those already there.
 */
#include "ecs/filter.h"

#include "ecs/filter_map.h"
#include "ecs/sample_components.h"

#include <gmock/gmock.h>

namespace Vemor::Ecs {
namespace {

using testing::ElementsAre;

class FilterTest : public testing::Test {
protected:
    Entity Spawn(int value = 0) {
        const Entity entity = world.NewEntity();
        entity.AddComponent<A>().value = value;
        return entity;
    }

    World world;
    Filter<A>& filter = world.GetFilter<Filter<A>>();
};

TEST_F(FilterTest, EachTypeHasOneFilterWhichStartsEmpty) {
    const Entity entity = Spawn();
    EXPECT_EQ(&world.GetFilter<Filter<A>>(), &filter);

    const auto& late = world.GetFilter<Filter<A>::Exclude<B>>();
    EXPECT_EQ(late.filterIdx, 1);
    // C plays no part in this filter, so adding it does not bring the entity in; taking B away
    // again does.
    entity.AddComponent<C>();
    EXPECT_TRUE(late.IsEmpty());

    entity.AddComponent<B>();
    entity.RemoveComponent<B>();
    EXPECT_THAT(Rows(late), ElementsAre(entity));
}

TEST_F(FilterTest, TheLastRowMovesIntoAGap) {
    const Entity entities[] = {Spawn(10), Spawn(11), Spawn(12)};
    entities[0].Destroy();
    // Row 2 fills row 0, so the values now run 12, 11.
    EXPECT_THAT(Rows(filter), ElementsAre(entities[2], entities[1]));
    EXPECT_EQ(filter.Get1(0).value, 12);
    EXPECT_THROW(filter.Get1(32), Engine::IndexError);
    EXPECT_THROW(filter.GetEntity(-1), Engine::IndexError);
}

TEST_F(FilterTest, AnEnumeratorLocksUntilItIsDisposedOf) {
    const Entity leaver = Spawn();
    Entity joiner;
    {
        auto walk = filter.GetEnumerator();
        // While the enumerator is open, the leaver keeps its row and the joiner gets none; Dispose
        // then applies both changes.
        leaver.Destroy();
        joiner = Spawn();
        ASSERT_TRUE(walk.MoveNext());
        EXPECT_EQ(filter.GetEntity(walk.Current()), leaver);
        EXPECT_FALSE(walk.MoveNext());
        walk.Reset();
        EXPECT_TRUE(walk.MoveNext());

        walk.Dispose();
        EXPECT_THAT(Rows(filter), ElementsAre(joiner));
    }
    // The destructor has not unlocked a second time, so the next walk locks again.
    for (int i : filter) {
        joiner.Destroy();
        EXPECT_EQ(filter.NumberOfEntities(), i + 1);
    }
}

TEST_F(FilterTest, TheMapRefusesASecondFilterOfOneClass) {
    FilterMap map;
    map.AddFilter(filter);
    EXPECT_THROW(map.AddFilter(filter), Engine::DuplicateKeyError);
    // The refused call must leave the list as it was.
    EXPECT_EQ(map.GetFiltersIncluded(ComponentPoolIdx<A>::PoolIdx()).size(), 1u);
    EXPECT_TRUE(map.GetFiltersExcluded(500).empty());
}

} // namespace
} // namespace Vemor::Ecs
