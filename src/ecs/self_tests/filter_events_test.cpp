/*
 * Takes one entity in and out of a filter that includes one component type and excludes another.
 * The first four changes are each checked right away, so the filter has to be up to date when the
 * call returns. The last part destroys the entity in the middle of a walk.
 */
#include "ecs/self_tests/filter_events_test.h"

#include "ecs/filter.h"
#include "ecs/self_tests/filter_value_test.h"

namespace Vemor::Ecs::Tests {

void FilterEventsTest::Check() {
    using Included = FilterValueTest::Comp1;
    using Excluded = FilterValueTest::Comp5;

    World world;
    auto& filter = world.GetFilter<Filter<Included>::Exclude<Excluded>>();
    const Entity entity = world.NewEntity();
    const auto isMember = [&] {
        return filter.NumberOfEntities() == 1 && filter.GetEntity(0) == entity;
    };

    entity.AddComponent<Included>();
    Assert(isMember(), "gaining the included type did not add the entity");
    entity.AddComponent<Excluded>();
    Assert(filter.IsEmpty(), "gaining the excluded type did not remove the entity");
    entity.RemoveComponent<Excluded>();
    Assert(isMember(), "losing the excluded type did not add the entity");
    entity.RemoveComponent<Included>();
    Assert(filter.IsEmpty(), "losing the included type did not remove the entity");

    entity.AddComponent<Included>();
    // The row must stay until the loop ends, since the walk still relies on its indices; the
    // removal shows afterwards.
    for (int i : filter) {
        filter.GetEntity(i).Destroy();
        Assert(isMember(), "a row was removed during a walk");
    }
    Assert(filter.IsEmpty(), "a destroyed entity outlasted the walk");
    world.Destroy();
}

} // namespace Vemor::Ecs::Tests
