#include "lib/save/durable_file.h"

#include "lib/save/file_calls.h"

#include <fmt/core.h>

#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace VemorLib::DataManagement::DurableFile {
namespace {

namespace fs = std::filesystem;
using namespace FileCalls;

/// Ignores a failure: after reading, or a write that failed already, nothing is lost by one.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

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

Stamp StampFrom(const struct stat& status) {
    constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
    const auto nanoseconds = [](const timespec& time) {
        return std::int64_t{time.tv_sec} * NanosecondsPerSecond + time.tv_nsec;
    };
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

constexpr mode_t PermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
/// A new file's, less the process's umask.
constexpr mode_t NewFileMode = 0666;

/// The permissions of the file that is to be replaced; none when it is missing. Nothing but a
/// regular file is replaced. The check follows links as Read does.
std::optional<mode_t> PermissionsToKeep(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        Check(errno == ENOENT || errno == ENOTDIR);
        return std::nullopt;
    }
    CheckRegular(status);
    return status.st_mode & PermissionBits;
}

/// So many names taken in a row mean that something else makes them.
constexpr int MostTriesForADraft = 100;
/// Where the file system has no locks, a draft untouched for this long was left by a killed run:
/// a live one is written and renamed within moments.
constexpr auto AbandonedAfter = std::chrono::minutes(1);

constexpr std::string_view DraftMark = ".vemor-draft-";
constexpr std::size_t ProcessMarkDigits = 16;

/// Drawn from the system's random source once for the process, and again in a process forked
/// from it. With the process's number, which two processes in separate namespaces may share, it
/// names this process's drafts alone. Only the main thread replaces files.
std::uint64_t ProcessMark() {
    static pid_t drawnFor = 0;
    static std::uint64_t mark = 0;
    if (drawnFor == getpid()) {
        return mark;
    }
    ssize_t got = 0;
    do {
        got = getrandom(&mark, sizeof mark, 0);
    } while (got < 0 && errno == EINTR);
    if (got != sizeof mark) { // a kernel without the call still has the device
        const int failure = errno;
        try {
            std::random_device device("/dev/urandom");
            mark = std::uint64_t{device()} << 32 | device();
        } catch (const std::exception&) {
            throw std::system_error(failure, std::generic_category());
        }
    }
    drawnFor = getpid();
    return mark;
}

/// Counts the process's drafts, so that it never gives two of them one name. A sweep in another
/// process that found a draft and waited can then only remove that draft, never a later one.
std::atomic<unsigned> draftsNamed{0};

/// The name of the process's next draft in the folder: DraftMark, the process's number, its mark
/// and the count. It is short, so that any file the folder takes has room for its draft.
fs::path NextDraftPath(const fs::path& folder) {
    return folder / fmt::format("{}{}-{:0{}x}-{}", DraftMark, getpid(), ProcessMark(),
                                ProcessMarkDigits, ++draftsNamed);
}

bool IsNumber(std::string_view text, std::string_view digits = "0123456789") {
    return !text.empty() && text.find_first_not_of(digits) == std::string_view::npos;
}

/// Whether the text is numbers that these separators part, as many as there are separators.
bool IsNumbered(std::string_view text, std::initializer_list<std::string_view> digitsOfEach) {
    for (const std::string_view digits : digitsOfEach) {
        const std::size_t dash = text.find('-');
        if (!IsNumber(text.substr(0, dash), digits)) {
            return false;
        }
        text = dash == std::string_view::npos ? "" : text.substr(dash + 1);
    }
    return text.empty();
}

/// A draft of this process or another, or of an older version of the game, which named them after
/// the file: the file's name, ".tmp-", the process's number, "-" and a count.
bool IsDraft(std::string_view name, std::string_view fileName) {
    constexpr std::string_view Decimal = "0123456789";
    constexpr std::string_view Hexadecimal = "0123456789abcdef";
    if (name.starts_with(DraftMark)) {
        const std::string_view numbers = name.substr(DraftMark.size());
        return IsNumbered(numbers, {Decimal, Hexadecimal, Decimal});
    }
    const std::string olderMark = fmt::format("{}.tmp-", fileName);
    return name.starts_with(olderMark) &&
           IsNumbered(name.substr(olderMark.size()), {Decimal, Decimal});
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

enum class LockResult { Taken, HeldElsewhere, Refused };

/// Takes the lock without waiting.
LockResult TryLock(int descriptor, int kind) {
    int result = 0;
    do {
        result = flock(descriptor, kind | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return LockResult::Taken;
    }
    return IsLockRefused(errno) ? LockResult::Refused : LockResult::HeldElsewhere;
}

/// A file of this process's own beside the one it is to replace. It is locked for as long as it
/// lives, which tells it from a draft that a killed run left behind. Unless it has been renamed,
/// it is removed at its end.
class Draft {
public:
    /// With `permissions` from the start, when given, so that its bytes are never open to more
    /// users than the file's.
    Draft(const fs::path& folder, std::optional<mode_t> permissions) {
        for (int tries = 0; tries < MostTriesForADraft; ++tries) {
            path = NextDraftPath(folder);
            // Made afresh: a link or a file already there is never followed nor opened.
            descriptor = Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW,
                              permissions.value_or(NewFileMode));
            if (descriptor < 0) {
                Check(errno == EEXIST);
                continue;
            }
            // In the moment before it is locked, a sweep may find the draft and remove it. Where
            // the file system has no locks, no one else can hold one either.
            if (TryLock(descriptor, LOCK_EX) != LockResult::HeldElsewhere &&
                StillNames(descriptor, path)) {
                KeepPermissions(permissions);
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
    /// The umask took some away: they come back, still no more than the file had.
    void KeepPermissions(std::optional<mode_t> permissions) {
        if (permissions && fchmod(descriptor, *permissions) != 0) {
            const int failure = errno;
            unlink(path.c_str());
            close(descriptor);
            throw std::system_error(failure, std::generic_category());
        }
    }

    fs::path path;
    int descriptor = -1;
    bool isRenamed = false;
};

/// Where the file system has no locks, only the draft's age tells.
bool IsLongUntouched(const struct stat& status) {
    const auto modified = std::chrono::system_clock::time_point(
        std::chrono::seconds(status.st_mtim.tv_sec) +
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    return std::chrono::system_clock::now() - modified > AbandonedAfter;
}

/// Removes the draft if no process holds it locked. A shared lock is enough to tell, and needs
/// only reading, also where the file system's locks are those of byte ranges.
void RemoveIfAbandoned(const fs::path& draft) {
    struct stat named {};
    if (lstat(draft.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
        return; // not ours: a link, a pipe or a device is never opened
    }
    const int descriptor = Open(draft, O_RDONLY | O_NOFOLLOW);
    if (descriptor < 0) {
        return;
    }
    // Once locked, the name may lead elsewhere: a draft that was renamed in the meantime has
    // ended its writer's lock, and is the replaced file now.
    struct stat opened {};
    if (fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode)) {
        const LockResult lock = TryLock(descriptor, LOCK_SH);
        const bool isAbandoned =
            lock == LockResult::Taken || (lock == LockResult::Refused && IsLongUntouched(opened));
        if (isAbandoned && StillNames(descriptor, draft)) {
            unlink(draft.c_str());
        }
    }
    close(descriptor);
}

/// A run killed while replacing a file leaves its draft behind, to be removed before the next
/// draft takes room on the disk. Drafts of other runs, which are still being written, are left
/// alone. Whatever fails here, replacing the file goes on.
void RemoveAbandonedDrafts(const fs::path& folder, const fs::path& file) {
    const std::string fileName = file.filename().string();
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (IsDraft(entry->path().filename().string(), fileName)) {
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
    if (const int descriptor = Open(folder, O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::optional<Snapshot> ReadSnapshot(const fs::path& file) {
    const int descriptor = Open(file, O_RDONLY);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    Check(descriptor >= 0);
    const OpenFile in = Adopt(descriptor, "rb");
    struct stat status {};
    Check(fstat(descriptor, &status) == 0);
    CheckRegular(status);

    Snapshot snapshot{.stamp = StampFrom(status)};
    char chunk[BUFSIZ];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, in.get())) {
        snapshot.bytes.append(chunk, count);
        if (snapshot.bytes.size() > MaxReadBytes) {
            throw std::system_error(EFBIG, std::generic_category());
        }
    }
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
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    const std::optional<mode_t> permissions = PermissionsToKeep(file);
    RemoveAbandonedDrafts(folder, file);
    {
        Draft draft(folder, permissions);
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
