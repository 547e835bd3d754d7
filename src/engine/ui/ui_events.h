#pragma once

#include "engine/core/service.h"
#include "engine/device/device_event.h"

namespace Engine {

class Button;

/// Turns the pointer's events into button clicks, and knows where the UI is in the way.
class UiEvents : public Service<UiEvents> {
public:
    /// Whether the pointer, or the touch with that id, is over a button or a blocking image.
    bool IsPointerOver(int fingerId = MouseFingerId) const;
    /// Whether a button or a blocking image lies at that point, in drawable pixels.
    bool IsUiAt(Vec2 screenPoint) const;

    /// The button that a release now would click, or null.
    Ref<Button> PressedButton() const { return isOverHeld ? held : Ref<Button>(); }

    /// Once a frame, after Input::BeginFrame.
    void SendClicks();

private:
    void Release(Vec2 position);

    Ref<Button> held; // the one that the current press began on
    bool isOverHeld = false;
};

} // namespace Engine
