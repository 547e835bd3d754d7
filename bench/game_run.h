#pragma once

#include "bench/names.h"
#include "bridge/binding/game_object_entity.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "game/level/level_controller.h"
#include "support/temp_folder.h"

#include <string>
#include <vector>

namespace Bench {

/// Throws unless the benchmark measured what it says it does.
void Require(bool holds, const std::string& claim);

/// The real game on the shipped assets, without a window, and with a data folder of its own.
class GameRun {
public:
    GameRun();

    /// The scenes of the level list, in playing order.
    static std::vector<std::string> ShippedLevels();

    /// Replaces the scene, and runs its first frame.
    void Load(const std::string& scenePath);

    /// Throws if the game logs an error.
    void RunFrame(float delta = Runtime::SteadyDelta);
    void RunSeconds(float seconds);

    /// Runs that long, and gives the processor time of the slowest frame, in seconds.
    double SlowestFrame(float seconds);

    static LevelController& Level() { return *Scene::Current().FindFirst<LevelController>(); }

    /// The entities with a view that have a T, oldest first.
    template <class T>
    static std::vector<Entity> EntitiesWith() {
        std::vector<Entity> found;
        for (Ref<GameObjectEntity> binding : Scene::Current().FindAll<GameObjectEntity>()) {
            if (binding->entity.IsAlive() && binding->entity.HasComponent<T>()) {
                found.push_back(binding->entity);
            }
        }
        return found;
    }

private:
    std::string firstError;
    Log::Redirect log;
    Testing::TempFolder dataFolder;
    Runtime runtime;
};

} // namespace Bench
