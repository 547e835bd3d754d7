#pragma once

#include "engine/render/text_style.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {

/// Text in its object's rectangle. It takes the pointer only as a part of a button.
class UiText final : public Component {
public:
    std::string text;
    TextStyle style{.fontSize = 48.0f}; // in canvas units

    void Describe(Fields& fields) override;
    void Spend(SceneBudget& budget) const override;
};

} // namespace Engine
