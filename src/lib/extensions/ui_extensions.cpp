/*
 * Small helpers over UI objects and components. The component overload looks up its owner and
 * hands it to the object overload, so a missing rectangle raises the same error either way.
 */
#include "lib/extensions/ui_extensions.h"

#include "engine/core/errors.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace VemorLib {

RectTransform& VemRectTransform(const Object& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) {
        // Names the object in quotes, such as "Title" has no RectTransform.
        throw InvalidCastError('"' + object.Name() + "\" has no RectTransform");
    }
    return *rect;
}

RectTransform& VemRectTransform(const Component& behaviour) {
    return VemRectTransform(behaviour.Owner());
}

void VemDisableChildButtons(const Object& object) {
    for (const Ref<Button> button : object.GetComponentsInChildren<Button>()) {
        button->SetEnabled(false);
    }
}

Vec2 VemSizeDelta(const Canvas& canvas) {
    return canvas.Owner().GetComponent<RectTransform>()->SizeDelta();
}

} // namespace VemorLib
