#pragma once

#include "easing/easing.h"
#include "ecs/entity.h"
#include "game/names.h"

namespace VemorGame::Effects {

inline constexpr float PunchScale = 1.25f;

/// Sets the entity's scale to `from`, and starts a tween that takes it to 1.
void ScaleFrom(Entity entity, float from, float duration, Easing::EasingFunction easing);

/// A punch for a generator that starts a bridge. It cuts any tween that the generator runs.
void GeneratorScaleEffect(Entity generatorEntity);

} // namespace VemorGame::Effects
