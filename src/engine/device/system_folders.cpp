/*
 * Asks SDL for each folder and copies the answer into a path. SDL allocates the strings, so a
 * smart pointer returns them through SDL_free on each way out, the throw included.
 */
#include "engine/device/system_folders.h"

#include "engine/core/escaped.h"
#include "engine/device/device_error.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>

namespace Engine::SystemFolders {
namespace {

using SdlString = std::unique_ptr<char, decltype(&SDL_free)>;

} // namespace

std::filesystem::path Program() {
    const SdlString path(SDL_GetBasePath(), SDL_free);
    // A null answer becomes an empty path instead of an error.
    return path ? path.get() : "";
}

std::filesystem::path UserData(const char* application) {
    const SdlString path(SDL_GetPrefPath("", application), SDL_free);
    if (!path) {
        // The reason quotes the folder, which comes from the environment.
        throw DeviceError(
            fmt::format("cannot open the user's data folder: {}", Escaped(SDL_GetError())));
    }
    return path.get();
}

} // namespace Engine::SystemFolders
