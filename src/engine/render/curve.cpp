/*
 * Evaluates a keyed curve: finds the piece around the time, solves for the Bézier parameter that
 * falls at that time, then reads the value at that parameter.
 */
#include "engine/render/curve.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

constexpr int Halvings = 22; // about all that a float holds

float Bezier(float a, float b, float c, float d, float u) {
    const float v = 1.0f - u;
    return v * v * (a * v + 3.0f * b * u) + u * u * (3.0f * c * v + d * u);
}

/// The Bézier parameter at which a piece has covered `fraction` of its time.
float FindParameter(float fraction, float outWeight, float inWeight) {
    // Bisection works because time never falls as the parameter rises, which holds while both
    // weights are from 0 to 1. Evaluate clamps them for this.
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (low + high) * 0.5f;
        (Bezier(0.0f, outWeight, 1.0f - inWeight, 1.0f, middle) < fraction ? low : high) = middle;
    }
    return high;
}

} // namespace

float Curve::Evaluate(float time) const {
    const std::span<const Key> all = keys.All();
    const std::size_t next = keys.FindNext(time);
    // Outside the keys there is no piece to solve, so the nearest outer value is held.
    if (next == 0 || next == all.size()) {
        return next == 0 ? all.front().value : all.back().value;
    }

    const Key& from = all[next - 1];
    const Key& to = all[next];
    const float duration = to.time - from.time;
    const float outWeight = Clamp01(from.outWeight);
    const float inWeight = Clamp01(to.inWeight);
    // A tangent of 2 with weight 0.5 over a duration of 4 puts the inner control point 4 above the
    // key's value.
    return Bezier(from.value, from.value + from.outTangent * outWeight * duration,
                  to.value - to.inTangent * inWeight * duration, to.value,
                  FindParameter((time - from.time) / duration, outWeight, inWeight));
}

} // namespace Engine
