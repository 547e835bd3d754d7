/*
 * Gives a component a list, removes the component and adds it again to the same entity, expecting
 * the list to be gone.
 */
#include "ecs/self_tests/custom_reset_test.h"

#include "ecs/self_tests/test_utils.h"
#include "ecs/world.h"

namespace Vemor::Ecs::Tests {

void CustomResetTest::Check() {
    constexpr int EntityCount = 1000;
    World world;
    const Entity entity = TestUtils::NewEntities(world, EntityCount).front();

    Assert(!entity.AddComponent<Comp1>().numbers, "a new slot already has a list");
    // Without a list here, the last assertion would hold even if nothing were reset.
    entity.GetComponent<Comp1>().numbers.emplace();

    entity.RemoveComponent<Comp1>();
    Assert(!entity.HasComponent<Comp1>(), "a removed component is still there");

    entity.AddComponent<Comp1>();
    Assert(!entity.GetComponent<Comp1>().numbers, "a reused slot kept its list");
    world.Destroy();
}

} // namespace Vemor::Ecs::Tests
