/*
 * Carries out the handle's operations, for the most part by forwarding them to its world.
 */
#include "ecs/entity.h"

#include "ecs/debug_name_comp.h"
#include "ecs/world.h"

#include <fmt/core.h>

#include <cstdint>
#include <utility>

namespace Vemor::Ecs {

bool Entity::IsAlive() const {
    // A missing world simply means dead here, whereas the operations below throw.
    const World* owner = world.Get();
    return owner && owner->IsEntityAlive(*this);
}

void Entity::Destroy() const {
    world->DestroyEntity(*this);
}

void Entity::RemoveAllComponents() const {
    world->RemoveAllComponents(*this);
}

void Entity::SetName(std::string name) const {
    AddComponent<VemorEcsEngineIntegration::DebugNameComp>().name = std::move(name);
}

int Entity::GetHashCode() const {
    constexpr std::uint32_t IndexFactor = 397;
    // Multiplied unsigned, so that a large index wraps instead of overflowing. Index 3 in
    // generation 1 gives 1191 ^ 1 = 1190.
    return static_cast<int>(static_cast<std::uint32_t>(idx) * IndexFactor) ^ generationId;
}

std::string Entity::ToString() const {
    return fmt::format("Entity {}, {}", idx, generationId);
}

} // namespace Vemor::Ecs
