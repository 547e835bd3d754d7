#pragma once

#include "engine/math/vector.h"

#include <cstdint>

/// The process-wide random generator. A seed gives the same draws on every platform.
namespace Engine::Random {

void Seed(std::uint32_t seed);

/// A whole number in [min, max); `min` when that range is empty.
int Range(int min, int max);

/// A float in [min, max].
float Range(float min, float max);

/// A float in [0, 1].
float Value();

Vec3 UnitVector();

} // namespace Engine::Random
