/*
 * Reaches from an object to its components and descendants, to look up its rectangle, switch off
 * buttons or set layers.
 */
#include "lib/extensions/game_object_extensions.h"

#include "engine/core/errors.h"
#include "engine/core/escaped.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace VemorLib {
inline namespace GameObjectExtensions {

RectTransform& VemRectTransform(const Object& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    // Tested before the dereference, so the caller gets an exception that names the object.
    if (!rect) {
        throw InvalidCastError('"' + Escaped(object.Name()) + "\" has no RectTransform");
    }
    return *rect;
}

void VemDisableChildButtons(const Object& object) {
    for (const Ref<Button> button : object.GetComponentsInChildren<Button>()) {
        button->SetEnabled(false);
    }
}

void VemSetLayerApplyToChildren(Object& object, int layer) {
    // The iteration below starts at the children, so the object itself needs its own call.
    object.SetLayer(layer);
    VemIterateHierarchyDepthFirst(object.GetTransform(),
                                  [layer](Object& descendant) { descendant.SetLayer(layer); });
}

} // namespace GameObjectExtensions
} // namespace VemorLib
