#pragma once

#include "ecs/world.h"
#include "game/names.h"

/// Ways to end a level. PrototypeSystem shows the outcome after `delay` seconds.
namespace VemorGame::PrototypeUtils {

void LevelCompleted(World& world, float delay);
void LevelFailed(World& world, float delay);
void RestartLevel();

} // namespace VemorGame::PrototypeUtils
