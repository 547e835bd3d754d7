#pragma once

#include <cstddef>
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

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Whatever fails, and whenever the process or the power stops, the file holds either its old or
/// its new bytes. They pass through a draft beside it that this call makes afresh, named like the
/// file with ".tmp-", the process's number, "-" and a count of the process's drafts added;
/// whatever is already under such a name is never written. Several processes may replace one file
/// at once, and the file then holds the bytes of one of them. A draft that a killed run left
/// behind, a regular file under a draft's name that no process holds locked, is removed.
void Replace(const std::filesystem::path& file, std::string_view bytes);

/// Renames the file by adding ".damaged-" and the first free number, and returns the new path. It
/// never replaces a file, even one that another process makes meanwhile.
std::filesystem::path MoveAside(const std::filesystem::path& file);

} // namespace VemorLib::DataManagement::DurableFile
