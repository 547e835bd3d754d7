/*
 * Creates entities in bulk and destroys random ones, keeping the caller's list in step with the
 * world.
 */
#include "ecs/self_tests/test_utils.h"

#include "ecs/world.h"
#include "engine/core/checked_index.h"
#include "engine/math/random.h"

namespace Vemor::Ecs::Tests::TestUtils {

std::vector<Entity> NewEntities(World& world, int n) {
    std::vector<Entity> entities;
    entities.reserve(n);
    AddNewEntities(world, entities, n);
    return entities;
}

void AddNewEntities(World& world, std::vector<Entity>& entities, int n,
                    const std::function<void(Entity)>& modifyEntity) {
    for (int i = 0; i < n; ++i) {
        const Entity entity = world.NewEntity();
        // An empty function, the default argument, leaves the entity without components.
        if (modifyEntity) {
            modifyEntity(entity);
        }
        entities.push_back(entity);
    }
}

// The list must hold at least `n` entities, since each round takes one off and the next draws from
// the rest.
void DestroyRandomEntity(std::vector<Entity>& entities, int n) {
    for (int i = 0; i < n; ++i) {
        const int position = Engine::Random::Range(0, Engine::Count(entities));
        // Destroy comes before erase, which moves the following entity into this position.
        Engine::At(entities, position).Destroy();
        entities.erase(entities.begin() + position);
    }
}

} // namespace Vemor::Ecs::Tests::TestUtils
