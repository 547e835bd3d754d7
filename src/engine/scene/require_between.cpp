/*
 * Throws the error for a value outside its range, writing a NaN as "NaN" whatever its sign bit
 * would print.
 */
#include "engine/scene/require_between.h"

#include "engine/core/errors.h"

#include <fmt/core.h>

#include <cmath>

namespace Engine {

void ThrowOutOfRange(std::string_view field, double value, double least, double most) {
    const std::string given = std::isnan(value) ? "NaN" : fmt::format("{}", value);
    throw ArgumentError(
        fmt::format("{} must lie between {} and {}, not {}", field, least, most, given));
}

} // namespace Engine
