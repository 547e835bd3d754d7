#pragma once

#include "bridge/authoring/physics_serialized.h"
#include "engine/render/world_text.h"
#include "game/names.h"

namespace VemorGame::SerializedComponents {

/// A gate, which multiplies whoever enters its trigger. It also needs a trigger that the humans'
/// layers meet.
class MultiplicationSerialized final : public SerializedComponent, public TakesTriggerEntries {
public:
    /// More would clone a crowd past what any machine holds: one walker through two gates is
    /// already this many squared.
    static constexpr int MostCopies = 100;

    Ref<WorldText> numberText;
    int multiplier = 0; // copies made of each walker

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::SerializedComponents
