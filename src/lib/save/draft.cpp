#include "lib/save/draft.h"

#include "lib/save/file_calls.h"

#include <fmt/core.h>

#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <system_error>

namespace VemorLib::DataManagement::DurableFile {
namespace {

namespace fs = std::filesystem;
using namespace FileCalls;

/// A new file's, less the process's umask.
constexpr mode_t NewFileMode = 0666;

/// So many names taken in a row mean that something else makes them.
constexpr int MostTriesForADraft = 100;
/// Where the file system has no locks, a draft untouched for this long was left by a killed run:
/// a live one is written and renamed within moments.
constexpr auto AbandonedAfter = std::chrono::minutes(1);

constexpr std::string_view DraftMark = ".vemor-draft-";
constexpr std::size_t ProcessMarkDigits = 16;

/// Drawn from the system's random source once for the process, and again in a process forked
/// from it. With the process's number, which two processes in separate namespaces may share, it
/// names this process's drafts alone. Any thread may replace files.
std::uint64_t ProcessMark() {
    static std::mutex turn;
    const std::lock_guard hold(turn);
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
    const int descriptor = OpenDescriptor(draft, O_RDONLY | O_NOFOLLOW);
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

/// Setting them is not permitted to this user, or they have no number in its user namespace.
bool IsOwnershipDenied(int error) {
    return error == EPERM || error == EINVAL;
}

} // namespace

Draft::Draft(const fs::path& folder, const std::optional<Kept>& replaced) {
    const mode_t mode = replaced ? replaced->permissions : NewFileMode;
    for (int tries = 0; tries < MostTriesForADraft; ++tries) {
        path = NextDraftPath(folder);
        // Made afresh: a link or a file already there is never followed nor opened.
        descriptor = OpenDescriptor(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
        if (descriptor < 0) {
            Check(errno == EEXIST);
            continue;
        }
        // In the moment before it is locked, a sweep may find the draft and remove it. Where the
        // file system has no locks, no one else can hold one either.
        const LockResult lock = TryLock(descriptor, LOCK_EX);
        if ((lock == LockResult::Taken || lock == LockResult::Refused) &&
            StillNames(descriptor, path)) {
            if (replaced) {
                Keep(*replaced);
            } else {
                GiveToFolderOwner(folder);
            }
            return;
        }
        close(descriptor);
    }
    throw std::system_error(EEXIST, std::generic_category());
}

Draft::~Draft() {
    if (!isRenamed) {
        unlink(path.c_str());
    }
    close(descriptor);
}

void Draft::Write(std::string_view bytes) const {
    // The stream has a descriptor of its own, so that closing it leaves the draft locked.
    const int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    Check(copy >= 0);
    OpenFile out = OpenStream(copy, "wb");
    Check(std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size());
    Check(std::fflush(out.get()) == 0);
    Check(fsync(fileno(out.get())) == 0);
    Check(std::fclose(out.release()) == 0); // some disks report a failed write only now
}

void Draft::RenameTo(const fs::path& file) {
    fs::rename(path, file);
    isRenamed = true;
}

/// The owner first, as a change of owner may clear bits that the permissions then set again; the
/// umask took some away too.
void Draft::Keep(const Kept& replaced) {
    GiveTo(replaced.owner, replaced.group);
    if (fchmod(descriptor, replaced.permissions) != 0) {
        Fail(errno);
    }
}

/// A save that root makes first in a player's folder is the player's, as it would be had the
/// player made it, so that the player's own runs can go on saving there.
void Draft::GiveToFolderOwner(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        Fail(errno);
    }
    if (status.st_uid != geteuid()) {
        GiveTo(status.st_uid, status.st_gid);
    }
}

/// As far as this process may: a user who may not give the file away may still set its group when
/// it is one of the user's own.
void Draft::GiveTo(uid_t owner, gid_t group) {
    if (fchown(descriptor, owner, group) == 0) {
        return;
    }
    if (!IsOwnershipDenied(errno)) {
        Fail(errno);
    }
    if (fchown(descriptor, static_cast<uid_t>(-1), group) != 0 && !IsOwnershipDenied(errno)) {
        Fail(errno);
    }
}

void Draft::Fail(int failure) {
    unlink(path.c_str());
    close(descriptor);
    throw std::system_error(failure, std::generic_category());
}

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

} // namespace VemorLib::DataManagement::DurableFile
