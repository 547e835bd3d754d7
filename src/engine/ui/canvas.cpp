/*
 * Keeps a canvas on the CanvasStack from creation to destruction, and derives its scale from the
 * CanvasScaler beside it.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

float Canvas::PixelsPerUnit() const {
    const Ref<CanvasScaler> scaler = Owner().GetComponent<CanvasScaler>();
    // Read from the current screen at every call, so a resize needs no notice.
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Current().Size()) : 1.0f;
}

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder);
}

void Canvas::OnCreate() {
    if (!Owner().GetComponent<RectTransform>()) {
        Owner().AddComponent<RectTransform>();
    }
    CanvasStack::Current().Add(*this);
}

void Canvas::OnDestroy() {
    // The stack holds a bare pointer, which must go before this canvas does.
    CanvasStack::Current().Remove(*this);
}

} // namespace Engine
