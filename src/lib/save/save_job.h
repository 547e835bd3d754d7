#pragma once

#include "lib/save/data.h"

#include <chrono>
#include <filesystem>

namespace VemorLib::DataManagement {

/// A save as it was asked for: the store as it stood then, with what the merge needs to keep this
/// copy's changes over the file as it is found when the save is made. Each is a copy of the
/// store's own, so that the store goes on changing meanwhile.
struct SaveJob {
    /// This copy's saves are numbered as they are asked for, from 1.
    int number = 0;
    /// How many times this copy's saves had changed the file, by writing it or by moving it aside,
    /// as far as the store had taken in when this one was asked for: `base` is the file as the last
    /// of those left it, or as a read found it since.
    int changesKnown = 0;
    std::filesystem::path file;
    /// This copy's keys and values, into which each try merges what it finds in the file.
    Data data;
    /// `data` as it was asked for.
    Data asked;
    /// The file as this copy last read or wrote it.
    Data base;
    /// What reads stored only because a key was missing.
    Data defaults;
    /// The least values that raises asked for.
    Data floors;
};

/// What one try at a save is given.
struct SaveTerms {
    /// How long it may wait for another process's lock.
    std::chrono::milliseconds patience;
    /// How long the save will have waited for the lock in all once this try gives up, for the log:
    /// longer than `patience` for the last try, when a try before it took some of the time.
    std::chrono::milliseconds waitInAll;
    /// The first try of the job since it was asked for.
    bool isFirst = true;
    /// No try follows if this one fails.
    bool isLast = false;
};

/// How one try at a save went.
enum class SaveTry {
    Written,
    /// Another process held the lock for all the time that the try was given.
    HeldOff,
    /// The disk or the folder failed it, which may mend.
    Failed,
    /// Nothing that this job holds can be written, whatever the disk does.
    Refused,
};

} // namespace VemorLib::DataManagement
