#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// Scales the Canvas beside it with the screen, so that a layout made for one size suits all.
class CanvasScaler final : public Component {
public:
    enum class Mode {
        /// As large as lets the whole reference size fit; the canvas grows along the other axis.
        Expand,
        /// Fits the width, the height or a blend of the two; see `match`.
        MatchWidthOrHeight
    };

    Mode mode = Mode::Expand;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float match = 0.0f; // 0 fits the width, 1 the height

    /// Screen pixels per canvas unit.
    float ScaleFor(Vec2 screenSize) const;

    void Describe(Fields& fields) override;
    void OnValidate() override;
};

} // namespace Engine
