#pragma once

#include "engine/core/roster.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {

struct DrawList;
struct Material;

/// Base of the components that show something in the world.
class Renderer : public Component {
public:
    /// Plain lit white when null.
    Asset<Material> material;

    /// Adds what it shows now. Called only when a picture is drawn.
    virtual void Submit(DrawList& list) = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSeat seat;
};

} // namespace Engine
