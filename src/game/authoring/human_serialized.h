/*
 * Carries an authored side into the entity's HumanComp: Describe exposes the field, and
 * AddComponent copies it into a newly added component.
 */
#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/shared/human_info.h"

namespace VemorGame::SerializedComponents {

class HumanSerialized final : public SerializedComponent {
public:
    HumanInfo::Type type = HumanInfo::Type::Player;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::SerializedComponents
