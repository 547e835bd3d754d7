/*
 * Maps authored names to component classes, told apart by the address of their ComponentType.
 */
#include "engine/scene/component_registry.h"

#include "engine/core/errors.h"

#include <fmt/core.h>

namespace Engine {

void ComponentRegistry::Add(std::string name, const ComponentType& type) {
    // emplace keeps an existing entry, so adding the same class again passes and another class
    // throws.
    const auto entry = types.emplace(std::move(name), &type).first;
    if (entry->second != &type) {
        throw DuplicateKeyError(fmt::format("two component classes are named {}", entry->first));
    }
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

} // namespace Engine
