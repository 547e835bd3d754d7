/*
 * Turns the game's level list into parameters for the level tests. The designed levels come
 * straight from the list asset; the repeated ones are found by asking the game's scene manager
 * which entry plays each number past the list's end. Each list is built on first use and kept in a
 * function static, and building the second calls for the first, so callers need no set order.
 */
#include "game/levels/listed_level.h"

#include "engine/assets/asset_store.h"
#include "engine/core/checked_index.h"
#include "engine/runtime/asset_folder.h"
#include "engine/scene/component_registry.h"
#include "game/scene/custom_scene_manager.h"
#include "game/scene/level_list_scriptable.h"
#include "game/shared/resources_path.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdlib>
#include <exception>
#include <ostream>

namespace VemorGame {
namespace {

std::vector<ListedLevel> ReadDesignedLevels() {
    std::vector<ListedLevel> levels;
    try {
        // A store of its own, as no test has started the engine yet.
        ComponentRegistry components;
        AssetStore store(LevelAssetFolder(), components);
        const auto list = store.LoadRecord<Game::LevelListScriptable>(ResourcesPath::DefLevelList);
        for (const SceneReference& level : list.levels) {
            // The size before the push is the level's number, so the first entry is level 0 and
            // numbers match list indices.
            levels.push_back({Count(levels), level.ScenePath()});
        }
    } catch (const std::exception&) {
        return {}; // the test of the list reads it again, and fails with the reason
    }
    return levels;
}

std::vector<ListedLevel> OrderRepeatedLevels() {
    namespace Levels = Game::CustomSceneManager;
    const std::vector<ListedLevel>& designed = DesignedLevels();
    const int length = Count(designed);
    if (length == 0) {
        return {};
    }
    Levels::ListIndexOf(length, length); // orders the entries that come round
    std::vector<ListedLevel> repeated;
    // With 30 designed levels and 5 entries in randomLevels, this yields levels 30 to 34.
    for (int levelNo = length; levelNo < length + Count(Levels::randomLevels); ++levelNo) {
        repeated.push_back({levelNo, designed[Levels::ListIndexOf(levelNo, length)].scenePath});
    }
    Levels::randomLevels.clear(); // as a new run of the game finds it
    return repeated;
}

} // namespace

std::filesystem::path LevelAssetFolder() {
    const char* setting = std::getenv("CAUSEWAY_LEVEL_ASSETS");
    // A variable that is set but empty counts as unset.
    return setting != nullptr && *setting != '\0' ? std::filesystem::path(setting)
                                                  : FindAssetFolder();
}

const std::vector<ListedLevel>& DesignedLevels() {
    static const std::vector<ListedLevel> levels = ReadDesignedLevels();
    return levels;
}

const std::vector<ListedLevel>& RepeatedLevels() {
    static const std::vector<ListedLevel> levels = OrderRepeatedLevels();
    return levels;
}

std::string NameOf(const ListedLevel& level) {
    std::string scene = std::filesystem::path(level.scenePath).stem().string();
    for (char& each : scene) {
        // GoogleTest allows only letters, digits and underscores here, and isalnum is undefined
        // for a negative char, hence the cast. Level 3 in "my-trial.json" becomes
        // "level3_my_trial"; the number keeps names distinct when levels share a scene.
        if (!std::isalnum(static_cast<unsigned char>(each))) {
            each = '_';
        }
    }
    return fmt::format("level{}_{}", level.levelNo, scene);
}

void PrintTo(const ListedLevel& level, std::ostream* out) {
    *out << NameOf(level);
}

std::string LevelTestName(const testing::TestParamInfo<ListedLevel>& info) {
    return NameOf(info.param);
}

} // namespace VemorGame
