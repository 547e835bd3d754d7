/*
 * Drives the game frame by frame and turns a logged error into an exception. The log callback
 * stores the first error, and RunFrame throws it once the frame is over. Loading and timed runs
 * all go through RunFrame, so they stop on errors too.
 */
#include "bench/game_run.h"

#include "bridge/component_types.h"
#include "engine/assets/scene_loader.h"
#include "engine/device/data_folder.h"
#include "engine/math/random.h"
#include "game/component_types.h"
#include "game/scene/custom_scene_manager.h"
#include "game/scene/level_list_scriptable.h"

#include <algorithm>
#include <ctime>

namespace Bench {

void Require(bool holds, const std::string& claim) {
    if (!holds) {
        throw InvalidOperationError("the benchmark is void unless " + claim);
    }
}

GameRun::GameRun()
    : log([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::Error && firstError.empty()) {
              firstError = line;
          }
      }) {
    DataFolder::Set(dataFolder.Path());
    Random::Seed(1);
    Vemor::VemorEcsEngineIntegration::RegisterComponentTypes(runtime.Components());
    VemorGame::RegisterComponentTypes(runtime.Components());
}

std::vector<std::string> GameRun::ShippedLevels() {
    std::vector<std::string> paths;
    for (const auto& level : Game::CustomSceneManager::LoadLevelList().levels) {
        paths.push_back(level.ScenePath());
    }
    return paths;
}

void GameRun::Load(const std::string& scenePath) {
    SceneLoader::Current().LoadAsync(scenePath);
    RunFrame();
}

void GameRun::RunFrame(float delta) {
    runtime.RunFrame(delta);
    // The text is not cleared, so after one error every later frame of this run throws as well.
    if (!firstError.empty()) {
        throw InvalidOperationError(firstError);
    }
}

void GameRun::RunSeconds(float seconds) {
    SlowestFrame(seconds);
}

double GameRun::SlowestFrame(float seconds) {
    std::clock_t slowest = 0;
    // Counts game time in fixed steps, however long the frames really take. With zero seconds no
    // frame runs and the result is 0.
    for (float passed = 0.0f; passed < seconds; passed += Runtime::SteadyDelta) {
        const std::clock_t start = std::clock();
        RunFrame();
        slowest = std::max(slowest, std::clock() - start);
    }
    return static_cast<double>(slowest) / CLOCKS_PER_SEC;
}

} // namespace Bench
