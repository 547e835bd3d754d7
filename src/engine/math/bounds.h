#pragma once

#include "engine/math/vector.h"

#include <glm/common.hpp>

namespace Engine {

/// An axis-aligned box.
struct Bounds {
    Vec3 center{};
    Vec3 extents{}; // half the size

    static Bounds FromSize(const Vec3& center, const Vec3& size) { return {center, size * 0.5f}; }
    static Bounds FromCorners(const Vec3& min, const Vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }

    /// Grows to the smallest box that also encloses `other`.
    void Encapsulate(const Bounds& other) {
        *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
};

} // namespace Engine
