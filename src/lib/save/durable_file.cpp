#include "lib/save/durable_file.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

namespace VemorLib::DataManagement::DurableFile {
namespace {

namespace fs = std::filesystem;

/// Ignores a failure: after reading, or a write that failed already, nothing is lost by one.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

void Check(bool succeeded) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

/// Its only error refuses a pipe, a device, a folder or anything else that is not a regular file.
class FileKindCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "Not a regular file"; }
};

// Opening never waits, as it would on a pipe for the other end, and never makes a terminal the
// process's own.
constexpr int OpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

/// Takes over the descriptor, which is closed on failure too.
OpenFile Adopt(int descriptor, const char* mode) {
    OpenFile stream(fdopen(descriptor, mode));
    if (!stream) {
        const int failure = errno;
        close(descriptor);
        throw std::system_error(failure, std::generic_category());
    }
    return stream;
}

void CheckRegular(const struct stat& status) {
    static const FileKindCategory category;
    if (!S_ISREG(status.st_mode)) {
        throw std::system_error(1, category);
    }
}

/// A missing file may be made, but nothing but a regular file is replaced. The check follows links
/// as Read does.
void CheckReplaceable(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        Check(errno == ENOENT || errno == ENOTDIR);
        return;
    }
    CheckRegular(status);
}

/// So many names taken in a row mean that something else makes them.
constexpr int MostTriesForADraft = 100;

/// Counts the process's drafts, so that it never gives two of them one name. A sweep in another
/// process that found a draft and waited can then only remove that draft, never a later one.
std::atomic<unsigned> draftsNamed{0};

/// The name of the process's next draft: the file's, ".tmp-", the process's number, "-" and the
/// count.
fs::path NextDraftPath(const fs::path& file) {
    return fs::path(file) += fmt::format(".tmp-{}-{}", getpid(), ++draftsNamed);
}

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDraftOf(std::string_view name, std::string_view fileName) {
    const std::string mark = fmt::format("{}.tmp-", fileName);
    if (!name.starts_with(mark)) {
        return false;
    }
    const std::string_view numbers = name.substr(mark.size());
    const std::size_t dash = numbers.find('-');
    return dash != std::string_view::npos && IsNumber(numbers.substr(0, dash)) &&
           IsNumber(numbers.substr(dash + 1));
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the name still leads to the open file, rather than to nothing or to another file.
bool StillNames(int descriptor, const fs::path& name) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && lstat(name.c_str(), &named) == 0 &&
           IsSameFile(opened, named);
}

/// Takes the lock without waiting. False when another process holds it; where the file system
/// has no locks, true, since no one else can hold one either.
bool TryLock(int descriptor, int kind) {
    int result = 0;
    do {
        result = flock(descriptor, kind | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno != EWOULDBLOCK;
}

/// A file of this process's own beside the one it is to replace. It is locked for as long as it
/// lives, which tells it from a draft that a killed run left behind. Unless it has been renamed,
/// it is removed at its end.
class Draft {
public:
    explicit Draft(const fs::path& file) {
        for (int tries = 0; tries < MostTriesForADraft; ++tries) {
            path = NextDraftPath(file);
            // Made afresh: a link or a file already there is never followed nor opened.
            descriptor =
                open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | OpenFlags, 0666);
            if (descriptor < 0) {
                Check(errno == EEXIST);
                continue;
            }
            // In the moment before it is locked, a sweep may find the draft and remove it.
            if (TryLock(descriptor, LOCK_EX) && StillNames(descriptor, path)) {
                return;
            }
            close(descriptor);
        }
        throw std::system_error(EEXIST, std::generic_category());
    }
    ~Draft() {
        if (!isRenamed) {
            unlink(path.c_str());
        }
        close(descriptor);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    void Write(std::string_view bytes) const {
        // The stream has a descriptor of its own, so that closing it leaves the draft locked.
        const int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        Check(copy >= 0);
        OpenFile out = Adopt(copy, "wb");
        Check(std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size());
        Check(std::fflush(out.get()) == 0);
        Check(fsync(fileno(out.get())) == 0);
        Check(std::fclose(out.release()) == 0); // some disks report a failed write only now
    }

    void RenameTo(const fs::path& file) {
        fs::rename(path, file);
        isRenamed = true;
    }

private:
    fs::path path;
    int descriptor = -1;
    bool isRenamed = false;
};

/// Removes the draft if no process holds it locked. A shared lock is enough to tell, and needs
/// only reading, also where the file system's locks are those of byte ranges.
void RemoveIfAbandoned(const fs::path& draft) {
    struct stat named {};
    if (lstat(draft.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
        return; // not ours: a link, a pipe or a device is never opened
    }
    const int descriptor = open(draft.c_str(), O_RDONLY | O_NOFOLLOW | OpenFlags);
    if (descriptor < 0) {
        return;
    }
    // Once locked, the name may lead elsewhere: a draft that was renamed in the meantime has
    // ended its writer's lock, and is the replaced file now.
    struct stat opened {};
    if (fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
        flock(descriptor, LOCK_SH | LOCK_NB) == 0 && StillNames(descriptor, draft)) {
        unlink(draft.c_str());
    }
    close(descriptor);
}

/// A run killed while replacing the file leaves its draft behind, to be removed before the next
/// draft takes room on the disk. Drafts of other runs, which are still being written, are left
/// alone. Whatever fails here, replacing the file goes on.
void RemoveAbandonedDrafts(const fs::path& folder, const fs::path& file) {
    const std::string fileName = file.filename().string();
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (IsDraftOf(entry->path().filename().string(), fileName)) {
            RemoveIfAbandoned(entry->path());
        }
    }
}

/// The fallback of RenameUnlessTaken: a link, too, is made only under a free name.
bool LinkUnlessTaken(const fs::path& from, const fs::path& to) {
    if (link(from.c_str(), to.c_str()) != 0) {
        Check(errno == EEXIST);
        return false;
    }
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

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole anyway.
void TrySyncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::optional<std::string> Read(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | OpenFlags);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    Check(descriptor >= 0);
    const OpenFile in = Adopt(descriptor, "rb");
    struct stat status {};
    Check(fstat(descriptor, &status) == 0);
    CheckRegular(status);

    std::string bytes;
    char chunk[BUFSIZ];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, in.get())) {
        bytes.append(chunk, count);
        if (bytes.size() > MaxReadBytes) {
            throw std::system_error(EFBIG, std::generic_category());
        }
    }
    Check(!std::ferror(in.get()));
    return bytes;
}

void Replace(const fs::path& file, std::string_view bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    CheckReplaceable(file);
    RemoveAbandonedDrafts(folder, file);
    {
        Draft draft(file);
        draft.Write(bytes);
        draft.RenameTo(file);
    }
    TrySyncFolder(folder);
}

fs::path MoveAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = fs::path(file) += fmt::format(".damaged-{}", number);
        if (RenameUnlessTaken(file, aside)) {
            return aside;
        }
    }
}

} // namespace VemorLib::DataManagement::DurableFile
