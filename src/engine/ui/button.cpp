/*
 * Exposes a button's pressed look, its scale and brightness, as named fields.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace Engine {

void Button::Describe(Fields& fields) {
    fields("pressedScale", pressedScale);
    fields("pressedBrightness", pressedBrightness);
}

} // namespace Engine
