/*
 * Throws for At's failed range check; the signed index lets -1 read as -1.
 */
#include "engine/core/checked_index.h"

#include "engine/core/errors.h"

#include <fmt/core.h>

namespace Engine {

void ThrowIndexError(std::ptrdiff_t index, std::size_t count) {
    throw IndexError(fmt::format("index {} is outside a list of {}", index, count));
}

} // namespace Engine
