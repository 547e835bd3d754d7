#pragma once

#include "ecs/entity.h"

#include <functional>
#include <vector>

namespace Vemor::Ecs::Tests::TestUtils {

std::vector<Entity> NewEntities(World& world, int n);

/// Each new entity goes through `modifyEntity`, if there is one, before it is appended.
void AddNewEntities(World& world, std::vector<Entity>& entities, int n,
                    const std::function<void(Entity)>& modifyEntity = {});

/// Destroys `n` entities drawn at random and takes them off the list, which keeps its order.
void DestroyRandomEntity(std::vector<Entity>& entities, int n);

} // namespace Vemor::Ecs::Tests::TestUtils
