#include "lib/save/durable_file.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// So many drafts of one file at once mean that something else makes them.
constexpr int MostDraftsAtOnce = 100;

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

/// A file of this process's own beside the one it is to replace. It is locked for as long as it
/// lives, which tells it from a draft that a killed run left behind. Unless it has been renamed,
/// it is removed at its end.
class Draft {
public:
    explicit Draft(const fs::path& file) {
        for (int number = 1; number <= MostDraftsAtOnce; ++number) {
            path = fs::path(file) += fmt::format(".tmp-{}-{}", getpid(), number);
            // Made afresh: a link or a file already there is never followed nor opened.
            lock = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | OpenFlags, 0666);
            if (lock < 0) {
                Check(errno == EEXIST);
                continue;
            }
            // Waits out a sweep that found the draft unlocked in the moment after it was made, and
            // then tries another name if the sweep removed it. Without locks, nothing is swept.
            flock(lock, LOCK_EX);
            if (StillNames(lock, path)) {
                return;
            }
            close(lock);
        }
        throw std::system_error(EEXIST, std::generic_category());
    }
    ~Draft() {
        if (!isRenamed) {
            unlink(path.c_str());
        }
        close(lock);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    void Write(std::string_view bytes) const {
        // The stream has a descriptor of its own, so that closing it leaves the draft locked.
        const int descriptor = dup(lock);
        Check(descriptor >= 0);
        OpenFile out = Adopt(descriptor, "wb");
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
    int lock = -1;
    bool isRenamed = false;
};

/// Removes the draft if it is a file that no one holds locked.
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
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && StillNames(descriptor, draft)) {
        unlink(draft.c_str());
    }
    close(descriptor);
}

/// A run killed while replacing the file leaves its draft behind, and the next replacement removes
/// it. Drafts of other runs, which are still being written, are left alone. Whatever fails here,
/// the file has been replaced.
void RemoveAbandonedDrafts(const fs::path& folder, const fs::path& file) {
    const std::string draftName = file.filename().string() + ".tmp";
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        if (name == draftName || name.starts_with(draftName + "-")) {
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
    {
        Draft draft(file);
        draft.Write(bytes);
        draft.RenameTo(file);
    }
    TrySyncFolder(folder);
    RemoveAbandonedDrafts(folder, file);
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
