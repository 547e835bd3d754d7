/*
 * Names the image's sprite, colour, border scale and pointer blocking as fields.
 */
#include "engine/ui/image.h"

#include "engine/assets/sprite.h"
#include "engine/scene/fields.h"

namespace Engine {

void Image::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("color", color);
    fields("borderScale", borderScale);
    fields("blocksPointer", blocksPointer);
}

} // namespace Engine
