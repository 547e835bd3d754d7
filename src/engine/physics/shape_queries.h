#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace Engine {

/// Quickest with the smaller shape second.
bool Overlap(const Shape& a, const Shape& b);

/// Where a sphere that moves along `ray`, whose direction has unit length, first meets `target`.
/// Nothing when it starts in touch with it. The hit names no collider.
std::optional<RayHit> Sweep(const Ray& ray, float radius, float maxDistance, const Shape& target);

} // namespace Engine
