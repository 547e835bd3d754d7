/*
 * Writes a different number to each of a thousand entities, first on addition and then through a
 * second lookup, and reads them all back.
 */
#include "ecs/self_tests/entity_operations_test.h"

#include "ecs/self_tests/test_utils.h"
#include "ecs/world.h"

namespace Vemor::Ecs::Tests {

void EntityOperationsTest::Check() {
    constexpr int EntityCount = 1000;
    World world;
    const std::vector<Entity> entities = TestUtils::NewEntities(world, EntityCount);

    for (int i = 0; i < EntityCount; ++i) {
        entities[i].AddComponent<NumberComp1>().number = i;
    }
    // Reading starts after the last addition, so a number overwritten or lost by later additions
    // shows up.
    for (int i = 0; i < EntityCount; ++i) {
        Assert(entities[i].GetComponent<NumberComp1>().number == i, "an added number was lost");
    }

    // Entity 0 goes from 0 to 1000 and entity 999 from 999 to 1; only entity 500 keeps its number.
    for (int i = 0; i < EntityCount; ++i) {
        entities[i].GetComponent<NumberComp1>().number = EntityCount - i;
    }
    for (int i = 0; i < EntityCount; ++i) {
        Assert(entities[i].GetComponent<NumberComp1>().number == EntityCount - i,
               "a changed number was lost");
    }
    world.Destroy();
}

} // namespace Vemor::Ecs::Tests
