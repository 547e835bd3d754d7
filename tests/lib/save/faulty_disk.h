#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Testing {

enum class DiskFault {
    /// Writing to a file reports a full disk and writes nothing. The standard streams still write.
    FullDisk,
    /// Syncing a file to the disk reports an I/O error.
    FailedSync,
    /// Closing a written file reports an I/O error, as a network disk may when it writes only
    /// then. The file is closed all the same.
    FailedClose,
    /// Renaming reports an I/O error and renames nothing.
    FailedRename,
    /// Renaming without replacing is unknown, as to an old kernel.
    NoRenameWithoutReplacing,
    /// Just before the first rename or link, another process makes a file of the new name, which
    /// holds RivalBytes.
    NameTakenMeanwhile,
    /// Just before the first exclusive lock of a file, another process removes it, as a sweep of
    /// abandoned drafts may.
    RemovedBeforeLocked,
    /// The first open that makes a file afresh is interrupted by a signal.
    InterruptedOpen,
    /// Every lock is refused, as on a network share without locks.
    LocksRefused,
    /// Syncing a file to the disk takes SlowSyncTime, as on a slow phone's storage.
    SlowSync,
};

/// While it lives, the C library's file calls in this process fail as the faults say.
class FaultyDisk {
public:
    static constexpr std::string_view RivalBytes = "a rival's file";
    static constexpr unsigned SlowSyncTime = 300'000; // microseconds

    explicit FaultyDisk(std::initializer_list<DiskFault> faults);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// The file that the latest rename in this process moved, whether the disk is faulty or not.
    static std::string LastRenamed();

    /// Counts from now on the opens of this file, by this very path, whether the disk is faulty or
    /// not.
    static void CountOpens(const std::string& file);
    static int Opens();

    /// The syncs of folders in this process so far, whether the disk is faulty or not, and of those
    /// the ones made while any process held the folder locked.
    static int FolderSyncs();
    static int FolderSyncsUnderLock();
};

} // namespace Testing
