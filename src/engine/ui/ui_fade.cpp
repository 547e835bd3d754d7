/*
 * Exposes the opacity as a field; PaintUi clamps and applies it.
 */
#include "engine/ui/ui_fade.h"

#include "engine/scene/fields.h"

namespace Engine {

void UiFade::Describe(Fields& fields) {
    fields("opacity", opacity);
}

} // namespace Engine
