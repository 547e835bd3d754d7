#include "engine/device/data_folder.h"

#include <utility>

namespace Engine::DataFolder {
namespace {

std::filesystem::path folder;
std::string missing;

} // namespace

const std::filesystem::path& Path() {
    return folder;
}

void Set(std::filesystem::path path) {
    folder = std::move(path);
    missing.clear();
}

void SetMissing(std::string reason) {
    folder.clear();
    missing = std::move(reason);
}

const std::string& Missing() {
    return missing;
}

} // namespace Engine::DataFolder
