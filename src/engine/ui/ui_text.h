#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {

/// Text in its object's rectangle. It takes the pointer only as a part of a button.
class UiText final : public Component {
public:
    std::string text;
    float fontSize = 48.0f; // canvas units
    Color color = Colors::White;

    void Describe(Fields& fields) override;
};

} // namespace Engine
