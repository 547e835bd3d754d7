#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Engine {

/// Makes its object's rectangle, and the images and texts below it, clickable. A disabled button
/// still blocks the pointer.
class Button final : public Component {
public:
    /// The pointer was pressed and released on this button. Sent ahead of the frame's callbacks.
    Signal<> clicked;

    // How it looks while pressed. Set both to 1 for a backdrop that should not react.
    float pressedScale = 0.94f;
    float pressedBrightness = 0.9f;

    void Describe(Fields& fields) override;
};

} // namespace Engine
