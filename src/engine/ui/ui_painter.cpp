/*
 * Walks the canvases from bottom to top and adds their live images and texts to the overlay. The
 * placement and tint that the visitor changes are passed down by WalkBranch as copies, so a fade
 * or a press reaches the descendants but not the siblings.
 */
#include "engine/ui/ui_painter.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_fade.h"
#include "engine/ui/ui_text.h"

namespace Engine {
namespace {

/// What an object's fades and pressed buttons, its ancestors' included, do to its colours.
struct Tint {
    float brightness = 1.0f;
    float opacity = 1.0f;

    Color Of(const Color& color) const {
        return {color.r * brightness, color.g * brightness, color.b * brightness,
                color.a * opacity};
    }
};

void Paint(const Object& object, const Placement& placement, const Tint& tint, Overlay& overlay) {
    if (const Image* image = FindLive<Image>(object)) {
        // A fully faded image adds nothing to the overlay.
        if (const Color color = tint.Of(image->color); color.a > 0.0f) {
            overlay.AddPicture(placement, image->sprite, color, image->borderScale);
        }
    }
    if (const UiText* label = FindLive<UiText>(object)) {
        // A copy, so the tint does not build up in the label from frame to frame.
        TextStyle style = label->style;
        style.color = tint.Of(style.color);
        style.outlineColor = tint.Of(style.outlineColor);
        overlay.AddText(placement, label->text, style);
    }
}

} // namespace

void PaintUi(Overlay& overlay) {
    const Ref<Button> pressed = UiEvents::Current().PressedButton();
    WalkCanvases(Tint{}, [&](const Object& object, Placement& placement, Tint& tint) {
        if (const UiFade* fade = FindLive<UiFade>(object)) {
            // Fades multiply: 0.5 inside 0.5 draws at 0.25.
            tint.opacity *= Clamp01(fade->opacity);
        }
        if (pressed && &pressed->Owner() == &object) {
            // Only the drawing shrinks; HitAt measures the full size, so the button's edge does
            // not slip from under the pointer.
            placement = placement.Scaled(pressed->pressedScale);
            tint.brightness *= pressed->pressedBrightness;
        }
        Paint(object, placement, tint, overlay);
    });
}

} // namespace Engine
