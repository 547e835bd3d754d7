#pragma once

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/scene/asset.h"

namespace Engine {

class Fields;

enum class Shading { Lit, Unlit, Water };
enum class Blend { Opaque, Alpha };

/// How a surface looks.
struct Material {
    Shading shading = Shading::Lit;
    Color color = Colors::White;       // multiplies the texture and the vertex colours
    Color secondColor = Colors::White; // what water shades into
    Asset<Sprite> texture;             // optional
    float gloss = 0.0f;                // of a lit surface, from matt to 1 for shiny plastic
    Blend blend = Blend::Opaque;
    bool doubleSided = false;

    void Describe(Fields& fields);
};

} // namespace Engine
