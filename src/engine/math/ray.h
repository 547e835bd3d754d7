#pragma once

#include "engine/math/vector.h"

namespace Engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{}; // of any length

    Vec3 PointAt(float t) const { return origin + direction * t; }
};

} // namespace Engine
