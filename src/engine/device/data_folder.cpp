#include "engine/device/data_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace Engine::DataFolder {
namespace {

std::filesystem::path folder;
std::string missing;

constexpr mode_t UsersAlone = S_IRWXU;

/// Whether a folder is there; throws when the name is taken by something else.
bool IsFolderThere(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            throw std::system_error(errno, std::generic_category());
        }
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        throw std::system_error(ENOTDIR, std::generic_category());
    }
    return true;
}

} // namespace

const std::filesystem::path& Path() {
    return folder;
}

void Set(std::filesystem::path path) {
    folder = std::move(path);
    missing.clear();
}

void Make(const std::filesystem::path& path) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : path) {
        made /= part;
        // Looked at first, so that a folder that is there is never made anew; one that another
        // process makes meanwhile is there too.
        if (!IsFolderThere(made) && mkdir(made.c_str(), UsersAlone) != 0 &&
            (errno != EEXIST || !IsFolderThere(made))) {
            throw std::system_error(errno, std::generic_category());
        }
    }
}

void SetMissing(std::string reason) {
    folder.clear();
    missing = std::move(reason);
}

const std::string& Missing() {
    return missing;
}

} // namespace Engine::DataFolder
