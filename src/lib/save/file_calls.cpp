/*
 * Turns failed system calls into exceptions, or into results that a caller can choose by. Check
 * reads errno when it is called, so it must directly follow the call it judges, before anything
 * else can change errno.
 */
#include "lib/save/file_calls.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace VemorLib::DataManagement::FileCalls {
namespace {

/// Its only error refuses a pipe, a device, a folder or anything else that is not a regular file.
class FileKindCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "Not a regular file"; }
};

} // namespace

void Check(bool succeeded) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

void CheckRegular(const struct stat& status) {
    // Static because an error code keeps only a pointer to its category, which must outlive the
    // exception. The value 1 just has to differ from zero, which would mean no error.
    static const FileKindCategory category;
    if (!S_ISREG(status.st_mode)) {
        throw std::system_error(1, category);
    }
}

bool IsLockRefused(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

LockResult TryLock(int descriptor, int kind) {
    int result = 0;
    do {
        result = flock(descriptor, kind | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return LockResult::Taken;
    }
    if (errno == EWOULDBLOCK) {
        return LockResult::HeldElsewhere;
    }
    return IsLockRefused(errno) ? LockResult::Refused : LockResult::Failed;
}

OpenFile OpenStream(int descriptor, const char* mode) {
    OpenFile stream(fdopen(descriptor, mode));
    if (!stream) {
        // Saved before close, which may change errno. A failed fdopen leaves the descriptor open,
        // so it is closed here.
        const int failure = errno;
        close(descriptor);
        throw std::system_error(failure, std::generic_category());
    }
    return stream;
}

} // namespace VemorLib::DataManagement::FileCalls
