#pragma once

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "lib/names.h"

namespace VemorLib {
inline namespace CanvasExtensions {

/// The size of the canvas in its own units.
inline Vec2 VemSizeDelta(const Canvas& canvas) {
    return canvas.Owner().GetComponent<RectTransform>()->SizeDelta();
}

} // namespace CanvasExtensions
} // namespace VemorLib
