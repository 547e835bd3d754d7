/*
 * Chooses the asset folder with file system queries that report failure through an error code
 * instead of throwing.
 */
#include "engine/runtime/asset_folder.h"

#include "engine/core/escaped.h"
#include "engine/device/system_folders.h"
#include "engine/scene/asset.h"

#include <fmt/core.h>

namespace Engine {

std::filesystem::path FindAssetFolder() {
    const std::filesystem::path shipped = SystemFolders::Program() / "assets";
    std::error_code unreadable;
    // A failed query counts as "not there", so the source tree's assets are used then too.
    if (!exists(shipped, unreadable)) {
        return CAUSEWAY_SOURCE_ASSETS;
    }
    if (!is_directory(shipped / "scenes", unreadable)) {
        throw AssetError(fmt::format("{} has no scenes folder", Escaped(shipped.string())));
    }
    return shipped;
}

} // namespace Engine
