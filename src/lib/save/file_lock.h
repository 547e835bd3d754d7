#pragma once

#include <chrono>
#include <filesystem>
#include <system_error>

namespace VemorLib::DataManagement {

/// An exclusive lock on a file of its own, which processes take in turn. Where the file system
/// has no locks, or this user may not open or make the lock file, it holds nothing and keeps no one
/// out.
class FileLock {
public:
    /// Waits for the lock for `patience` at the most. Throws std::system_error: HeldElsewhere when
    /// another process held it all that time, and the system's error when the file is not a
    /// regular file or cannot be opened for another reason. A link is never followed.
    FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    static const std::error_code HeldElsewhere;

private:
    int descriptor = -1;
};

} // namespace VemorLib::DataManagement
