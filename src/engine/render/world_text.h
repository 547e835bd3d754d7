#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text_style.h"

#include <string>

namespace Engine {

/// Text about its object's origin, in the xy plane. It reads correctly looking along the object's
/// forward axis, and needs no material.
class WorldText final : public Renderer {
public:
    std::string text; // UTF-8
    TextStyle style;

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
    void Spend(SceneBudget& budget) const override;
};

} // namespace Engine
