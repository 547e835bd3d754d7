#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace VemorLib::DataManagement::DurableFile {

/// What a file that is replaced passes on to its successor.
struct Kept {
    mode_t permissions = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

/// A file of this process's own beside the one it is to replace, under a short name that no other
/// process can have, whatever the file is called. It is locked for as long as it lives, which
/// tells it from a draft that a killed run left behind. Unless it has been renamed, it is removed
/// at its end. Failures throw std::system_error.
class Draft {
public:
    /// Made afresh, with the permissions of the file that it is to replace, when there is one, so
    /// that its bytes are never open to more users than the file's, and then with its owner and
    /// group, as far as this process may set them. A new file goes to the folder's owner and group
    /// in the same way. Whatever is already under the name is never written.
    Draft(const std::filesystem::path& folder, const std::optional<Kept>& replaced);
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    /// Down to the disk.
    void Write(std::string_view bytes) const;
    void RenameTo(const std::filesystem::path& file);

private:
    void Keep(const Kept& replaced);
    void GiveToFolderOwner(const std::filesystem::path& folder);
    void GiveTo(uid_t owner, gid_t group);
    /// Removes the draft, and throws the system's error.
    [[noreturn]] void Fail(int failure);

    std::filesystem::path path;
    int descriptor = -1;
    bool isRenamed = false;
};

/// A run killed while replacing `file` leaves its draft behind, to be removed before the next
/// draft takes room on the disk: one that no process holds locked or, where the file system has no
/// locks, one left untouched for a minute. Drafts of other runs, which are still being written,
/// are left alone. Nothing here fails.
void RemoveAbandonedDrafts(const std::filesystem::path& folder, const std::filesystem::path& file);

} // namespace VemorLib::DataManagement::DurableFile
