/*
 * Turns an authored gate into a MultiplicationComp and writes its factor on the gate's label.
 */
#include "game/authoring/multiplication_serialized.h"

#include "engine/scene/require_between.h"
#include "game/components/multiplication_comps.h"

#include <fmt/core.h>

namespace VemorGame::SerializedComponents {

void MultiplicationSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("numberText", numberText).NotNull().Active(); // shows the multiplier
    fields("multiplier", multiplier);
    fields.Beside<TriggerSerialized>(); // by whose entries walkers are multiplied
}

void MultiplicationSerialized::OnValidate() {
    RequireBetween("multiplier", multiplier, 0, MostCopies);
}

void MultiplicationSerialized::AddComponent(Entity entity, World&) {
    // Relies on Describe, which declares numberText NotNull. A multiplier of 3 shows as "x3", and
    // an untouched field as "x0".
    numberText->text = fmt::format("x{0}", multiplier);
    entity.AddComponent<MultiplicationComp>() = {multiplier};
}

} // namespace VemorGame::SerializedComponents
