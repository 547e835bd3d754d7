/*
 * Gives the entity a BridgeComp that holds the scene's line renderer.
 */
#include "game/authoring/bridge_serialized.h"

#include "game/components/bridge_comps.h"

namespace VemorGame::SerializedComponents {

void BridgeSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("lineRenderer", lineRenderer).NotNull().Active(); // drawn as it grows
}

void BridgeSerialized::AddComponent(Entity entity, World&) {
    // The members not named here keep their defaults until the bridge's creator sets them.
    entity.AddComponent<BridgeComp>() = {.lineRenderer = lineRenderer};
}

} // namespace VemorGame::SerializedComponents
