#pragma once

#include "engine/assets/picture.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A picture for the UI or for a material, and how it stretches.
struct Sprite {
    /// The rim, in pixels, that keeps its size when the sprite is stretched in nine slices.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;

        bool operator==(const Border&) const = default;
    };

    Asset<Picture> picture; // not null; shared with the other sprites of its file
    Border border;

    bool IsSliced() const { return border != Border{}; }
};

} // namespace Engine
