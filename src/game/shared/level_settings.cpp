/*
 * Lists the settings' fields by name for the engine; the component nests its whole LevelSettings
 * under one field.
 */
#include "game/shared/level_settings.h"

#include "engine/scene/fields.h"

namespace VemorGame {

void SharedData::LevelSettings::Describe(Fields& fields) {
    fields("aiDecisionDuration", aiDecisionDuration);
    fields("forceToAttackTurn", forceToAttackTurn);
}

void Mono::LevelSettingsMono::Describe(Fields& fields) {
    fields("levelSettings", levelSettings);
}

} // namespace VemorGame
