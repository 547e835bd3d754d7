#pragma once

#include <filesystem>

namespace Engine {

/// The game's assets, whatever the working folder is: "assets" beside the running program, or where
/// there is none, those of the source tree that it was built from. Throws AssetError if the folder
/// beside the program has no scenes, rather than run the files of another tree.
std::filesystem::path FindAssetFolder();

} // namespace Engine
