#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

/// The few system calls on files that the save store makes, each of its errors a std::system_error.
namespace VemorLib::DataManagement::FileCalls {

/// Opening never waits, as it would on a pipe for the other end, and never makes a terminal the
/// process's own.
inline constexpr int OpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

/// Throws errno unless the call succeeded.
void Check(bool succeeded);

/// As open(2) with OpenFlags added, tried again when a signal interrupts it. Gives -1 and errno.
int Open(const std::filesystem::path& file, int flags, mode_t mode = 0);

/// Refuses a pipe, a device, a folder or anything else that is not a regular file.
void CheckRegular(const struct stat& status);

/// Whether flock(2) failed because the file system has no locks, as a network share may not.
bool IsLockRefused(int error);

} // namespace VemorLib::DataManagement::FileCalls
