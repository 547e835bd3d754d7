#pragma once

#include "bridge/binding/transform_comp.h"
#include "bridge/components/destroy_comps.h"
#include "ecs/system.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

/// Destroys the entities that ask for it: at once, after a lifetime, or on leaving the view.
class DestroySystem final : public System {
public:
    void Update() override;

    /// Shows the effect for its lifetime, counting this frame, unless the destroyed entity's view
    /// is gone. Update makes the effects after its countdowns, so that each is drawn at least
    /// once. The view's authoring components are not converted.
    /// The arguments are copies because making the effect may move their pools.
    void CreateEffect(TransformComp destroyedEntityTransformComp, DestroyEffectComp effectComp);

private:
    void DestroyOutOfView();

    Injected<Filter<DestroyComp>::Exclude<DestroyEffectComp>> destroyedFilter{this};
    Injected<Filter<DestroyLaterComp>::Exclude<DestroyEffectComp>> destroyLaterFilter{this};
    Injected<Filter<DestroyComp, DestroyEffectComp, TransformComp>> destroyedWithEffectFilter{this};
    Injected<Filter<DestroyLaterComp, DestroyEffectComp, TransformComp>>
        destroyLaterWithEffectFilter{this};
    Injected<Filter<TransformComp, DestroyOutOfScreenComp>> destroyOutOfScreenFilter{this};
};

} // namespace Vemor::VemorEcsEngineIntegration::Systems
