#include "game/authoring/human_serialized.h"

#include "game/components/human_comp.h"

namespace VemorGame::SerializedComponents {

void HumanSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("side", type); // in a file, "type" names the component class
}

void HumanSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<HumanComp>() = {.type = type};
}

} // namespace VemorGame::SerializedComponents
