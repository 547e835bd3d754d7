#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <filesystem>

namespace Engine {

/// Added to every open: opening never waits, as it would on a pipe for the other end, never makes
/// a terminal the process's own, and leaves nothing open in a program that the process starts.
inline constexpr int QuietOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

/// As open(2) with QuietOpenFlags added, tried again when a signal interrupts it. Gives the
/// descriptor, or -1 and errno.
int OpenDescriptor(const std::filesystem::path& file, int flags, mode_t mode = 0);

} // namespace Engine
