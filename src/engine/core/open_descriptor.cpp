/*
 * Repeats open(2) while it fails with EINTR; any other failure ends the loop with errno intact.
 */
#include "engine/core/open_descriptor.h"

#include <cerrno>

namespace Engine {

int OpenDescriptor(const std::filesystem::path& file, int flags, mode_t mode) {
    int descriptor = -1;
    do {
        descriptor = open(file.c_str(), flags | QuietOpenFlags, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

} // namespace Engine
