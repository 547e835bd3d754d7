/*
 * Finds the first key at or after a time and returns its colour, or a blend with the key before
 * it.
 */
#include "engine/render/gradient.h"

#include "engine/math/scalar.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    const std::span<const Key> all = keys.All();
    const std::size_t next = keys.FindNext(time);
    if (next == all.size()) {
        return all.back().color;
    }
    if (next == 0 || mode == Mode::Stepped) {
        return all[next].color;
    }
    const Key& from = all[next - 1];
    const Key& to = all[next];
    // FindNext ensures from.time < time <= to.time, so the divisor is positive. Between keys at
    // 0.2 and 0.6, time 0.3 gives 0.25.
    return Lerp(from.color, to.color, (time - from.time) / (to.time - from.time));
}

} // namespace Engine
