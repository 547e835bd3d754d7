#pragma once

#include <filesystem>
#include <string>

/// The folder for files that outlast a run, such as the player's progress.
namespace Engine::DataFolder {

/// Empty, and so the working folder, until the program sets it at start-up.
const std::filesystem::path& Path();

void Set(std::filesystem::path path);

/// Makes the folder, and any above it that are missing, each the user's alone (0700) as the
/// system's own data folder is, so that no other user can look into it nor lock it. Throws
/// std::system_error.
void Make(const std::filesystem::path& path);

/// There is no folder to keep files in, for this reason: a read finds nothing and a write fails.
/// Set clears it.
void SetMissing(std::string reason);

/// Why there is no folder; empty while there is one.
const std::string& Missing();

} // namespace Engine::DataFolder
