/*
 * Ties a material's fields, and the values of its two enums, to the words that stand for them in a
 * file.
 */
#include "engine/assets/material.h"

#include "engine/scene/fields.h"

namespace Engine {

// The parameter only selects the overload by its type; its value is ignored.
static std::span<const EnumName<Shading>> NamesOf(Shading) {
    static constexpr EnumName<Shading> names[]{
        {"lit", Shading::Lit}, {"unlit", Shading::Unlit}, {"water", Shading::Water}};
    return names;
}

static std::span<const EnumName<Blend>> NamesOf(Blend) {
    static constexpr EnumName<Blend> names[]{{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}};
    return names;
}

void Material::Describe(Fields& fields) {
    fields("shading", shading);
    fields("color", color);
    fields("secondColor", secondColor);
    fields("texture", texture);
    fields("gloss", gloss);
    fields("blend", blend);
    fields("doubleSided", doubleSided);
}

} // namespace Engine
