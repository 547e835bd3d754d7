/*
 * Locks a folder through a descriptor opened on the folder itself, and holds that lock for the
 * life of the object. The constructor ends in one of three ways: the lock is held, nothing is held
 * and `refusal` says why, or Failure is thrown. The destructor closes the descriptor that either
 * of the first two may leave open.
 */
#include "lib/save/folder_lock.h"

#include "lib/save/file_calls.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <utility>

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

std::error_code SystemError(int error) {
    return {error, std::generic_category()};
}

} // namespace

// Error codes are equal only when their categories are the same object too, so this 1 is never
// taken for the system's error 1.
const std::error_code FolderLock::HeldElsewhere(1, lockCategory);

FolderLock::Failure::Failure(std::error_code code, std::filesystem::path folder)
    : std::system_error(code), folder(std::move(folder)) {}

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
    descriptor = OpenDescriptor(folder, O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) {
        if (errno != EACCES) {
            throw Failure(SystemError(errno), folder);
        }
        refusal = SystemError(errno);
        return;
    }
    // The time is checked only after a try, so even with no patience the lock is tried once. With
    // 12 ms, a lock that stays held is tried at about 0, 5, 10 and 15 ms, and then Failure is
    // thrown.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        switch (TryLock(descriptor, LOCK_EX)) {
        case LockResult::Taken:
            return;
        case LockResult::HeldElsewhere:
            if (std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(PollInterval);
                continue;
            }
            close(descriptor);
            throw Failure(HeldElsewhere, folder);
        case LockResult::Refused:
            refusal = SystemError(errno);
            return;
        case LockResult::Failed:
            // Where the file system's locks are those of byte ranges, an exclusive one needs a
            // descriptor for writing, which a folder never has.
            if (errno == EBADF) {
                refusal = SystemError(errno);
                return;
            }
            // Kept first, as close may change errno. The descriptor is closed by hand because no
            // destructor runs for an object whose constructor throws.
            const int failure = errno;
            close(descriptor);
            throw Failure(SystemError(failure), folder);
        }
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) {
        close(descriptor); // which ends the lock
    }
}

} // namespace VemorLib::DataManagement
