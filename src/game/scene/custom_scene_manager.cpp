#include "game/scene/custom_scene_manager.h"

#include "engine/assets/asset_store.h"
#include "engine/core/checked_index.h"
#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "game/scene/level_list_scriptable.h"
#include "game/scene/scene_loader_mono.h"
#include "game/shared/resources_path.h"
#include "lib/save/data_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <numeric>

namespace Game::CustomSceneManager {
namespace {

constexpr std::string_view LastUnlockedLevelKey = "last_unlocked_level";
constexpr int FirstRepeatedLevel = 10; // those before it teach the game
constexpr int ShuffleSeed = 20;        // so that every player meets the same order

int NextLevel() {
    return currentLevel == std::numeric_limits<int>::max() ? currentLevel : currentLevel + 1;
}

/// Also seeds every later random draw of the run, whatever the list's length.
void OrderRepeatedLevels(int listLength) {
    Random::Seed(ShuffleSeed);
    if (listLength <= FirstRepeatedLevel) { // too short to leave any out: all of it, in order
        randomLevels.resize(listLength);
        std::iota(randomLevels.begin(), randomLevels.end(), 0);
        return;
    }
    randomLevels.resize(listLength - FirstRepeatedLevel);
    std::iota(randomLevels.begin(), randomLevels.end(), FirstRepeatedLevel);
    for (int& level : randomLevels) {
        std::swap(level, randomLevels[Random::Range(0, Count(randomLevels))]);
    }
}

/// Whether the paths are one spelt two ways, as "scenes/levels/01.json" and
/// "./scenes//levels/01.json" are.
bool IsSameScene(std::string_view first, std::string_view second) {
    return std::filesystem::path(first).lexically_normal() ==
           std::filesystem::path(second).lexically_normal();
}

} // namespace

int ListIndexOf(int levelNo, int listLength) {
    if (levelNo < listLength || listLength == 0) {
        return levelNo;
    }
    if (randomLevels.empty()) {
        OrderRepeatedLevels(listLength);
    }
    return randomLevels[levelNo % Count(randomLevels)];
}

LevelListScriptable LoadLevelList() {
    return AssetStore::Current().LoadRecord<LevelListScriptable>(ResourcesPath::DefLevelList);
}

void CheckResources() {
    AssetStore& assets = AssetStore::Current();
    const LevelListScriptable list = LoadLevelList();
    for (std::size_t i = 0; i < list.levels.size(); ++i) {
        const std::string place =
            fmt::format("resources/{}.json: levels[{}].scenePath", ResourcesPath::DefLevelList, i);
        const std::string& path = list.levels[i].ScenePath();
        bool there = false;
        try {
            there = assets.Has(path);
        } catch (const AssetError& outside) {
            throw AssetError(fmt::format("{}: {}", place, outside.what()));
        }
        if (!there) {
            throw AssetError(
                fmt::format("{}: there is no scene file \"{}\"", place, Escaped(path)));
        }
    }
    SceneLoaderMono::FindLoadingPopup();
    std::vector<std::filesystem::path> others;
    std::error_code none; // a folder without resources has none to check
    for (const auto& entry :
         std::filesystem::directory_iterator(assets.Root() / "resources", none)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && name != ResourcesPath::DefLevelList &&
            name != ResourcesPath::LoadingPopup) {
            others.push_back(entry.path());
        }
    }
    std::ranges::sort(others); // so that the first slip is the same on every machine
    for (const std::filesystem::path& other : others) {
        assets.FindResource(other.stem().string());
    }
}

int LastUnlockedLevel() {
    return DataManager::GetInt(LastUnlockedLevelKey, 0);
}

void SetLastUnlockedLevel(int value) {
    DataManager::SetInt(LastUnlockedLevelKey, value);
}

void LevelComplete() {
    // Decided again from the file as the save finds it, so that a further level that another copy
    // of the game saved meanwhile stays unlocked.
    DataManager::RaiseInt(LastUnlockedLevelKey, NextLevel());
    DataManager::Save();
}

void LoadNextLevel() {
    LoadLevelScene(NextLevel());
}

void RestartLevel() {
    LoadLevelScene(currentLevel);
}

void LoadLastUnlockedLevel() {
    LoadLevelScene(LastUnlockedLevel());
}

void LoadLevelScene(int levelNo) {
    currentLevel = std::max(0, levelNo);
    const LevelListScriptable list = LoadLevelList();
    LoadScene(At(list.levels, ListIndexOf(currentLevel, Count(list.levels))).ScenePath());
}

bool IsLoading() {
    return static_cast<bool>(Scene::Current().FindFirst<SceneLoaderMono>());
}

void AdoptLevelScene(std::string_view scenePath) {
    if (currentLevel >= 0) {
        return;
    }
    try { // as the boot scene does; the level plays on, as it needs none of them until it ends
        CheckResources();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    const LevelListScriptable list = LoadLevelList();
    const auto found = std::ranges::find_if(list.levels, [&](const SceneReference& level) {
        return IsSameScene(level.ScenePath(), scenePath);
    });
    if (found != list.levels.end()) {
        currentLevel = static_cast<int>(found - list.levels.begin());
    }
}

void LoadScene(std::string sceneName) {
    if (IsLoading()) {
        return; // the scene that is coming replaces the one that asks
    }
    const Ref<Object> loader = Scene::Current().CreateObject("SceneLoader");
    loader->AddComponent<SceneLoaderMono>()->sceneName = std::move(sceneName);
}

} // namespace Game::CustomSceneManager
