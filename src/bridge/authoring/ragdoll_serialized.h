#pragma once

#include "bridge/binding/serialized_component.h"
#include "lib/mono/ragdoll_mono.h"

namespace Vemor::VemorEcsEngineIntegration::SerializedComponents {

class RagdollSerialized final : public SerializedComponent {
public:
    Ref<VemorGame::Mono::RagdollMono> ragdollMono; // by default the first on this object or below

    void Describe(Fields& fields) override;
    void OnValidate() override { FillFromChildren(ragdollMono); }
    void AddComponent(Entity entity, World& world) override;
};

} // namespace Vemor::VemorEcsEngineIntegration::SerializedComponents
