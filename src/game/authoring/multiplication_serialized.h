#pragma once

#include "bridge/binding/serialized_component.h"
#include "engine/render/world_text.h"
#include "game/names.h"

namespace VemorGame::SerializedComponents {

/// A gate. It also needs a TriggerSerialized, and a trigger that the humans' layers meet.
class MultiplicationSerialized final : public SerializedComponent {
public:
    Ref<WorldText> numberText;
    int multiplier = 0; // copies made of each walker

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::SerializedComponents
