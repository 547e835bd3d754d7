/*
 * Hands two authored references over to plain components, one class for each, with no work of
 * their own in between.
 */
#include "game/authoring/route_serialized.h"

#include "engine/navigation/nav_components.h"
#include "engine/render/line_renderer.h"

namespace VemorGame::SerializedComponents {

void NavAgentSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("agent", agent);
}

// Neither this reference nor the line renderer below is declared NotNull here, so code that reads
// the components must allow for null.
void NavAgentSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<NavAgentComp>() = {agent};
}

void PathRendererSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("lineRenderer", lineRenderer);
}

void PathRendererSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<PathRendererComp>() = {lineRenderer};
}

} // namespace VemorGame::SerializedComponents
