#pragma once

#include "bridge/binding/transform_comp.h"
#include "bridge/components/parent_comps.h"
#include "ecs/system.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

/// Keeps followers at their offset from an entity or a transform, and destroys them once that is
/// gone.
class ParentSystem final : public System {
public:
    void Update() override;

private:
    Injected<Filter<ParentComp, TransformComp>> parentFilter{this};
    Injected<Filter<ParentTransformComp, TransformComp>> parentTransformFilter{this};
};

} // namespace Vemor::VemorEcsEngineIntegration::Systems
