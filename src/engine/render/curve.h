#pragma once

#include "engine/render/key_list.h"

namespace Engine {

/// A number that changes smoothly over time: a cubic Bézier piece from each key to the next.
class Curve {
public:
    /// The weight of a plain key, which makes a piece the Hermite cubic of its tangents.
    static constexpr float Unweighted = 1.0f / 3.0f;

    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        // Slopes, in value per unit of time.
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        // How far each tangent reaches across its piece, from 0 to 1.
        float inWeight = Unweighted;
        float outWeight = Unweighted;

        bool operator==(const Key&) const = default;
    };

    /// `keys` are in order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    static Curve Constant(float value) { return {Key{0.0f, value}}; }

    std::span<const Key> Keys() const { return keys.All(); }

    /// The outer keys' values hold beyond them.
    float Evaluate(float time) const;

private:
    KeyList<Key> keys;
};

} // namespace Engine
