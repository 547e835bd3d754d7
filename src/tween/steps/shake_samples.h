#pragma once

#include "engine/core/checked_index.h"
#include "engine/math/vector.h"
#include "tween/names.h"

#include <vector>

namespace Vemor::Tween {

/// `rest` at both ends and a call of `draw` for each sample between them. Throws IndexError unless
/// `nSamples` is positive.
template <class Draw>
std::vector<Vec3> ShakeSamples(const Vec3& rest, int nSamples, Draw draw) {
    if (nSamples <= 0) {
        ThrowIndexError(0, 0);
    }
    std::vector<Vec3> samples(nSamples, rest);
    for (int i = 1; i < nSamples - 1; ++i) {
        samples[i] = draw();
    }
    return samples;
}

} // namespace Vemor::Tween
