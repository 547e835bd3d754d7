#pragma once

#include "engine/scene/fields.h"
#include "game/names.h"
#include "lib/core/scene_reference.h"

namespace Game {

/// The level scenes in playing order.
struct LevelListScriptable {
    std::vector<SceneReference> levels;

    void Describe(Fields& fields) { fields("levels", levels).NotEmpty(); } // played in turn
};

} // namespace Game
