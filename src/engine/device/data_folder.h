#pragma once

#include <filesystem>

/// The folder for files that outlast a run, such as the player's progress.
namespace Engine::DataFolder {

/// Empty, and so the working folder, until the program sets it at start-up.
const std::filesystem::path& Path();

void Set(std::filesystem::path path);

} // namespace Engine::DataFolder
