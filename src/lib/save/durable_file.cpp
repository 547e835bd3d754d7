/*
 * Reads whole files together with a stamp of their state, and replaces a file by renaming a
 * finished draft over it. The old file's permissions and owner are noted first, leftover drafts
 * are cleared, and then a new draft is written, synced and renamed, so that whoever opens the name
 * gets the old bytes or the new ones whole. Nothing here locks the file itself: of two
 * replacements at once, the later rename wins.
 */
#include "lib/save/durable_file.h"

#include "lib/save/draft.h"
#include "lib/save/file_calls.h"

#include <fmt/core.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace VemorLib::DataManagement::DurableFile {
namespace {

namespace fs = std::filesystem;
using namespace FileCalls;

Stamp StampFrom(const struct stat& status) {
    constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
    // Folds both parts into one count: 2 s and 5 ns give 2,000,000,005.
    const auto nanoseconds = [](const timespec& time) {
        return std::int64_t{time.tv_sec} * NanosecondsPerSecond + time.tv_nsec;
    };
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

// Leaves out the set-user-ID, set-group-ID and sticky bits: 04755 is kept as 0755.
constexpr mode_t PermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

/// What the file that is to be replaced passes on; nothing when it is missing. Nothing but a
/// regular file is replaced. The check follows links as Read does.
std::optional<Kept> WhatToKeep(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        // ENOTDIR means that a part of the path is no folder, so the file cannot exist either. Any
        // other error must throw, or an existing file would be taken for a missing one and lose
        // its permissions.
        Check(errno == ENOENT || errno == ENOTDIR);
        return std::nullopt;
    }
    CheckRegular(status);
    return Kept{status.st_mode & PermissionBits, status.st_uid, status.st_gid};
}

/// The fallback of RenameUnlessTaken: a link, too, is made only under a free name.
bool LinkUnlessTaken(const fs::path& from, const fs::path& to) {
    if (link(from.c_str(), to.c_str()) != 0) {
        Check(errno == EEXIST);
        return false;
    }
    // Both names lead to the file until this succeeds. When it fails, the new name is taken back,
    // and errno is saved first because that second unlink may change it.
    if (unlink(from.c_str()) != 0) {
        const int failure = errno;
        unlink(to.c_str());
        throw std::system_error(failure, std::generic_category());
    }
    return true;
}

/// False when a file of the new name exists, even one that another process has only just made.
bool RenameUnlessTaken(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EINVAL || errno == ENOSYS) { // a file system or a kernel that cannot do this
        return LinkUnlessTaken(from, to);
    }
    Check(errno == EEXIST);
    return false;
}

} // namespace

std::optional<Snapshot> ReadSnapshot(const fs::path& file) {
    const int descriptor = OpenDescriptor(file, O_RDONLY);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    Check(descriptor >= 0);
    const OpenFile in = OpenStream(descriptor, "rb");
    struct stat status {};
    // Asked of the open descriptor, not of the name, so the stamp fits these bytes even if another
    // file is renamed into place meanwhile.
    Check(fstat(descriptor, &status) == 0);
    CheckRegular(status);
    if (static_cast<std::uint64_t>(status.st_size) > MaxReadBytes) { // spares reading it first
        throw std::system_error(EFBIG, std::generic_category());
    }

    Snapshot snapshot{.stamp = StampFrom(status)};
    char chunk[BUFSIZ];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, in.get())) {
        snapshot.bytes.append(chunk, count);
        // The file may have grown since its size was taken, so the limit is checked again after
        // each chunk.
        if (snapshot.bytes.size() > MaxReadBytes) {
            throw std::system_error(EFBIG, std::generic_category());
        }
    }
    // A count of zero means the end or an error; without this check, a partly read file would pass
    // for a whole one.
    Check(!std::ferror(in.get()));
    return snapshot;
}

std::optional<std::string> Read(const fs::path& file) {
    std::optional<Snapshot> snapshot = ReadSnapshot(file);
    return snapshot ? std::optional(std::move(snapshot->bytes)) : std::nullopt;
}

std::optional<Stamp> StampOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        Check(errno == ENOENT || errno == ENOTDIR);
        return std::nullopt;
    }
    return StampFrom(status);
}

void Replace(const fs::path& file, std::string_view bytes) {
    // A bare file name has an empty parent path; made absolute first, it gives the working
    // directory.
    fs::create_directories(fs::absolute(file).parent_path());
    ReplaceUnsynced(file, bytes);
    SyncFolderOf(file);
}

void ReplaceUnsynced(const fs::path& file, std::string_view bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    const std::optional<Kept> kept = WhatToKeep(file);
    RemoveAbandonedDrafts(folder, file);
    // If writing or renaming throws, the draft's destructor removes it and the old file stays
    // untouched.
    Draft draft(folder, kept);
    draft.Write(bytes);
    draft.RenameTo(file);
}

void SyncFolderOf(const fs::path& file) {
    const fs::path folder = fs::absolute(file).parent_path();
    if (const int descriptor = OpenDescriptor(folder, O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

fs::path MoveAside(const fs::path& file) {
    // With numbers 1 and 2 taken, the third try gives ".damaged-3". Only a taken name leads to
    // another try; other failures, such as a missing file, throw.
    for (int number = 1;; ++number) {
        const fs::path aside = fs::path(file) += fmt::format(".damaged-{}", number);
        if (RenameUnlessTaken(file, aside)) {
            return aside;
        }
    }
}

} // namespace VemorLib::DataManagement::DurableFile
