#pragma once

#include "engine/math/color.h"
#include "engine/render/key_list.h"

namespace Engine {

/// A colour that changes over a time from 0 to 1. Keys count in the order given and may lie
/// outside that range; one that is no later than the key before it is never reached.
class Gradient {
public:
    enum class Mode {
        Blended,
        Stepped ///< each key's colour holds up to its time
    };

    struct Key {
        Color color;
        float time = 0.0f;

        bool operator==(const Key&) const = default;
    };

    explicit Gradient(Color color = Colors::White) : Gradient(Mode::Stepped, {{color, 0.0f}}) {}
    Gradient(Mode mode, std::initializer_list<Key> keys) : mode(mode), keys(keys) {}

    Mode GetMode() const { return mode; }
    std::span<const Key> Keys() const { return keys.All(); }

    /// The outer keys' colours hold beyond them.
    Color Evaluate(float time) const;

private:
    Mode mode;
    KeyList<Key> keys;
};

} // namespace Engine
