#include "engine/runtime/asset_folder.h"

#include "engine/device/system_folders.h"

namespace Engine {

std::filesystem::path FindAssetFolder() {
    const std::filesystem::path shipped = SystemFolders::Program() / "assets";
    std::error_code unreadable;
    return is_directory(shipped / "scenes", unreadable) ? shipped : CAUSEWAY_SOURCE_ASSETS;
}

} // namespace Engine
