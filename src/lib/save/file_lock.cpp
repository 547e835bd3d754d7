#include "lib/save/file_lock.h"

#include "lib/save/file_calls.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

namespace VemorLib::DataManagement {
namespace {

using namespace FileCalls;

class LockCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "lock"; }
    std::string message(int) const override { return "another process holds it"; }
};

const LockCategory lockCategory;

constexpr auto PollInterval = std::chrono::milliseconds(5);
/// It holds nothing, and a descriptor for reading takes the lock: a lock file that another user
/// made, when the game once ran as root say, still serves.
constexpr mode_t LockFileMode = 0644;

/// Where the lock file cannot be had, the file beside it may still be replaced, only without a
/// lock, as before there were locks.
bool IsLockFileDenied(int error) {
    return error == EACCES || error == EROFS;
}

} // namespace

const std::error_code FileLock::HeldElsewhere(1, lockCategory);

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience) {
    descriptor = Open(file, O_RDONLY | O_CREAT | O_NOFOLLOW, LockFileMode);
    if (descriptor < 0 && IsLockFileDenied(errno)) {
        return;
    }
    Check(descriptor >= 0);
    try {
        struct stat status {};
        Check(fstat(descriptor, &status) == 0);
        CheckRegular(status);
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                if (std::chrono::steady_clock::now() >= deadline) {
                    throw std::system_error(HeldElsewhere);
                }
                std::this_thread::sleep_for(PollInterval);
            } else if (IsLockRefused(errno)) {
                return;
            } else {
                Check(errno == EINTR);
            }
        }
    } catch (...) {
        close(descriptor);
        throw;
    }
}

FileLock::~FileLock() {
    if (descriptor >= 0) {
        close(descriptor); // which ends the lock
    }
}

} // namespace VemorLib::DataManagement
