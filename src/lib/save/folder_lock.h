#pragma once

#include <chrono>
#include <filesystem>
#include <system_error>

namespace VemorLib::DataManagement {

/// An exclusive lock on a folder, which processes take in turn. Any user who may read the folder
/// can take it, whoever made the files in it. Where the file system has no locks, or this user may
/// not read the folder, it holds nothing and keeps no one out.
class FolderLock {
public:
    /// The lock could not be taken: HeldElsewhere when another process held it all the time that
    /// was given, or the system's error.
    class Failure : public std::system_error {
    public:
        Failure(std::error_code code, std::filesystem::path folder);
        const std::filesystem::path& Folder() const { return folder; }

    private:
        std::filesystem::path folder;
    };

    /// Waits for the lock for `patience` at the most. Throws Failure.
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Why the lock holds nothing; empty while it is held.
    std::error_code Refusal() const { return refusal; }

    static const std::error_code HeldElsewhere;

private:
    int descriptor = -1;
    std::error_code refusal;
};

} // namespace VemorLib::DataManagement
