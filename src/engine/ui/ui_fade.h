#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades the images and texts of its object and of all below it. The pointer is not affected.
class UiFade final : public Component {
public:
    float opacity = 1.0f;

    void Describe(Fields& fields) override;
};

} // namespace Engine
