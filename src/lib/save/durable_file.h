#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations that never lose what a file held. Failures throw std::system_error. A
/// pipe, a device, a folder or anything else that is not a regular file is neither read nor
/// replaced, and never waited on.
namespace VemorLib::DataManagement::DurableFile {

/// More than any file of ours holds. A longer file is refused with EFBIG rather than read into
/// memory.
inline constexpr std::size_t MaxReadBytes = std::size_t{64} << 20;

/// Tells one state of a file from another without reading it: which file a name leads to, its size
/// and its times. A file that is replaced, or written in place, gets another stamp.
struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; // nanoseconds
    std::int64_t changed = 0;  // nanoseconds

    bool operator==(const Stamp&) const = default;
};

struct Snapshot {
    std::string bytes;
    Stamp stamp; // of the very file that the bytes were read from
};

/// Nothing when there is no such file.
std::optional<Snapshot> ReadSnapshot(const std::filesystem::path& file);
std::optional<std::string> Read(const std::filesystem::path& file);

/// Nothing when there is no such file. Cheap: nothing is read.
std::optional<Stamp> StampOf(const std::filesystem::path& file);

/// Whatever fails, and whenever the process or the power stops, the file holds either its old or
/// its new bytes, and keeps its permissions, and its owner and group as far as this process may
/// set them (root always may). They pass through a draft beside it that this call makes afresh,
/// under a short name that no other process can have, whatever the file is called; whatever is
/// already under such a name is never written. Several processes may replace one file
/// at once, and the file then holds the bytes of one of them. A draft that a killed run left
/// behind, one that no process holds locked or, where the file system has no locks, one left
/// untouched for a minute, is removed.
void Replace(const std::filesystem::path& file, std::string_view bytes);

/// Replace but for its last step, which SyncFolderOf takes: the file holds its new bytes, whole and
/// on the disk, for every process at once, but a power cut may yet give it back its old ones. For
/// a caller that holds a lock around the replacement, and need not hold it around that step. The
/// folder must be there.
void ReplaceUnsynced(const std::filesystem::path& file, std::string_view bytes);

/// Makes the renames in the file's folder outlast a power cut. Not every file system can, and
/// nothing here fails.
void SyncFolderOf(const std::filesystem::path& file);

/// Renames the file by adding ".damaged-" and the first free number, and returns the new path. It
/// never replaces a file, even one that another process makes meanwhile.
std::filesystem::path MoveAside(const std::filesystem::path& file);

} // namespace VemorLib::DataManagement::DurableFile
