#pragma once

#include "game/names.h"

#include <string>
#include <vector>

namespace Game {
struct LevelListScriptable;
}

/// The order of the levels and the player's progress through them. Levels count from 0 and never
/// run out: past the list's end, all but its first ten come round again in one shuffled order (a
/// list of ten or fewer comes round whole, in its own order).
namespace Game::CustomSceneManager {

/// The level being played, also past the list's end; -1 before the first.
inline int currentLevel = -1;

/// The list indices that come round past the list's end. Empty until first needed, then fixed for
/// the rest of the run.
inline std::vector<int> randomLevels;

LevelListScriptable LoadLevelList();

/// Loads each resource as play will, so that a slip in one is refused as the game starts, with its
/// file, place and reason, rather than at the first change of level: the level list, the loading
/// popup and each other template of resources/. Throws AssetError at the first slip.
void CheckResources();

/// The place in a list of that length of the scene that plays level `levelNo`, which is 0 or more.
/// The first level past the list's end orders `randomLevels`, and so seeds the random draws.
int ListIndexOf(int levelNo, int listLength);

int LastUnlockedLevel();
/// Changes the store without saving it.
void SetLastUnlockedLevel(int value);

/// Unlocks the level after the current one, unless a later one is, and saves.
void LevelComplete();

void LoadNextLevel();
void RestartLevel();
void LoadLastUnlockedLevel();

/// A number below 0 plays level 0.
void LoadLevelScene(int levelNo);

/// For a level scene that was loaded without the manager, as `--scene` does: makes
/// `currentLevel` the scene's place in the list, if it has one and no level was loaded before.
void AdoptLevelScene(std::string_view scenePath);

/// The scene replaces the current one a few frames later, behind the loading popup. While one is
/// on its way, this does nothing, so that no scene can make loading recur.
void LoadScene(std::string sceneName);

/// Whether a scene is on its way.
bool IsLoading();

} // namespace Game::CustomSceneManager
