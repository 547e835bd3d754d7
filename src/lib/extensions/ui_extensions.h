#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "lib/names.h"

namespace VemorLib {

// These throw InvalidCastError for an object that is not laid out as a rectangle.
RectTransform& VemRectTransform(const Object& object);
RectTransform& VemRectTransform(const Component& behaviour);

/// The object's own buttons too, but none on inactive descendants.
void VemDisableChildButtons(const Object& object);

/// The size of the canvas in its own units.
Vec2 VemSizeDelta(const Canvas& canvas);

} // namespace VemorLib
