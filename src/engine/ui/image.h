#pragma once

#include "engine/math/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {

struct Sprite;

/// Fills its object's rectangle with a sprite, or with plain colour when it has none.
class Image final : public Component {
public:
    Asset<Sprite> sprite;
    Color color = Colors::White;
    float borderScale = 1.0f;  // canvas units per pixel of a nine-slice sprite's border
    bool blocksPointer = true; // however transparent it is

    void Describe(Fields& fields) override;
};

} // namespace Engine
