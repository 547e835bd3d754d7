#pragma once

#include "engine/core/open_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>

/// The few system calls on files that the save store makes, each of its errors a std::system_error.
namespace VemorLib::DataManagement::FileCalls {

/// Throws errno unless the call succeeded.
void Check(bool succeeded);

/// Every open of the store's.
using Engine::OpenDescriptor;

/// Refuses a pipe, a device, a folder or anything else that is not a regular file.
void CheckRegular(const struct stat& status);

/// Whether flock(2) failed because the file system has no locks, as a network share may not.
bool IsLockRefused(int error);

/// Failed: for another reason, which errno gives.
enum class LockResult { Taken, HeldElsewhere, Refused, Failed };

/// Takes a flock(2) lock of `kind` without waiting, tried again when a signal interrupts it.
LockResult TryLock(int descriptor, int kind);

/// Ignores a failure: after reading, or a write that failed already, nothing is lost by one.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

/// A stream that takes over the descriptor, which is closed on failure too.
OpenFile OpenStream(int descriptor, const char* mode);

} // namespace VemorLib::DataManagement::FileCalls
