#include "engine/device/data_folder.h"

#include <utility>

namespace Engine::DataFolder {
namespace {

std::filesystem::path folder;

} // namespace

const std::filesystem::path& Path() {
    return folder;
}

void Set(std::filesystem::path path) {
    folder = std::move(path);
}

} // namespace Engine::DataFolder
