#pragma once

#include "engine/math/vector.h"
#include "engine/render/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// An opaque ribbon with round ends that lies flat, face up, along a path. Jitter in the path is
/// smoothed away. Where two cross, the one enabled later lies on top. Of its material it takes the
/// colour.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points; // in the world, wherever the object is
    float width = 1.0f;
    float thickness = 0.22f; // of the slab beneath the path

    // The time of these two is the fraction of the path's length.
    Curve widthCurve = Curve::Constant(1.0f); // multiplies `width`
    Gradient gradient;

    /// Greater for a line that lies on top.
    std::uint64_t StackingOrder() const { return stackingOrder; }

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    std::uint64_t stackingOrder = 0;
};

} // namespace Engine
