/*
 * Keeps the error paths of the pools out of the template, so that each component type passes only
 * its type_info.
 */
#include "ecs/component_pool.h"

#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

#include <fmt/core.h>

namespace Vemor::Ecs {

void IComponentPool::ThrowNotCopyable(const std::type_info& type) {
    throw Engine::InvalidOperationError(
        fmt::format("a {} cannot be copied", Engine::TypeName(type)));
}

void IComponentPool::CheckDebugValue(const std::any& o, const std::type_info& type) const {
    // Tested first, so a tag is refused whatever the value holds.
    if (isDataIgnored) {
        throw Engine::NullReferenceError(
            fmt::format("null reference: the tag {} has no storage", Engine::TypeName(type)));
    }
    if (!o.has_value()) {
        Engine::ThrowNullReference(type, false);
    }
    // The match must be exact; DebugSetComponent relies on it for its any_cast.
    if (o.type() != type) {
        throw Engine::InvalidCastError(
            fmt::format("a {} is not a {}", Engine::TypeName(o.type()), Engine::TypeName(type)));
    }
}

} // namespace Vemor::Ecs
