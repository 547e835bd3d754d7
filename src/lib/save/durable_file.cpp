#include "lib/save/durable_file.h"

#include <fmt/core.h>

#include <fcntl.h>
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

void WriteToDisk(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | OpenFlags, 0666);
    Check(descriptor >= 0);
    OpenFile out = Adopt(descriptor, "wb");
    Check(std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size());
    Check(std::fflush(out.get()) == 0);
    Check(fsync(fileno(out.get())) == 0);
    Check(std::fclose(out.release()) == 0); // some disks report a failed write only now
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
    const fs::path draft = fs::path(file) += ".tmp";
    fs::create_directories(folder);
    CheckReplaceable(file);
    try {
        WriteToDisk(draft, bytes);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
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
