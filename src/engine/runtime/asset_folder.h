#pragma once

#include <filesystem>

namespace Engine {

/// The game's assets, whatever the working folder is: "assets" beside the running program, or else
/// those of the source tree that it was built from.
std::filesystem::path FindAssetFolder();

} // namespace Engine
