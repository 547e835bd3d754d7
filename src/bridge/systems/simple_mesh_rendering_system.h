#pragma once

#include "bridge/components/simple_mesh_renderer_comp.h"
#include "ecs/system.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

/// Draws every SimpleMeshRendererComp, except while the space key is held.
class SimpleMeshRenderingSystem final : public System {
public:
    void Update() override;

private:
    Injected<Filter<SimpleMeshRendererComp>> meshFilter{this};
};

} // namespace Vemor::VemorEcsEngineIntegration::Systems
