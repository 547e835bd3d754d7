#pragma once

namespace Testing {

enum class DiskFault {
    /// Closing a written file reports an I/O error, as a network disk may when it writes only
    /// then. The file is closed all the same.
    FailedClose,
    /// Renaming reports an I/O error and renames nothing.
    FailedRename,
};

/// While it lives, the C library's file calls in this process fail as the fault says. One fault
/// at a time.
class FaultyDisk {
public:
    explicit FaultyDisk(DiskFault fault);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
};

} // namespace Testing
