#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace VemorGame {

/// A level as the level tests play it: its number, as the player meets it, and the scene of the
/// level list that plays it.
struct ListedLevel {
    int levelNo = 0;
    std::string scenePath;
};

/// The assets whose level list the level tests play: the folder that CAUSEWAY_LEVEL_ASSETS names,
/// when it is set, and the shipped assets otherwise.
std::filesystem::path LevelAssetFolder();

// Both read the list once, as the tests are registered, and are empty when it cannot be read: the
// test of the list itself then fails with the reason.

/// Every level of the list, in its order.
const std::vector<ListedLevel>& DesignedLevels();
/// The levels just past the list's end, one for each entry that comes round again, in the order
/// that they are met.
const std::vector<ListedLevel>& RepeatedLevels();

/// As a test's name may hold it: "level33_trial" for level 33 when it plays
/// "scenes/levels/trial.json".
std::string NameOf(const ListedLevel& level);
void PrintTo(const ListedLevel& level, std::ostream* out);
/// The name of a test whose parameter is the level.
std::string LevelTestName(const testing::TestParamInfo<ListedLevel>& info);

} // namespace VemorGame
