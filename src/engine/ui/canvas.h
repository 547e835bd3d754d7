#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The root of a piece of UI. It always covers the whole screen, on top of the world, wherever
/// its object is; the objects below it are drawn parents first and siblings in order.
class Canvas final : public Component {
public:
    int sortingOrder = 0; // the higher is on top; of two equals, the younger

    /// Screen pixels per canvas unit: 1 unless a CanvasScaler beside it says otherwise.
    float PixelsPerUnit() const;

    void Describe(Fields& fields) override;
    /// Gives the object a RectTransform if it has none.
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Engine
