#pragma once

#include <filesystem>

/// Places that the operating system decides.
namespace Engine::SystemFolders {

/// Where the running program is; empty when the system does not say.
std::filesystem::path Program();

/// The user's own folder for that application's files, made if missing. Throws DeviceError.
std::filesystem::path UserData(const char* application);

} // namespace Engine::SystemFolders
