#include "lib/save/data_manager.h"

#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "engine/device/data_folder.h"
#include "lib/save/damaged_save_error.h"
#include "lib/save/durable_file.h"
#include "lib/save/folder_lock.h"
#include "lib/save/merge.h"
#include "lib/save/save_format.h"
#include "lib/save/save_limit_error.h"
#include "lib/save/save_thread.h"

#include <fmt/core.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace VemorLib::DataManagement::DataManager {
namespace {

namespace fs = std::filesystem;
using DataManagement::Table;
using std::chrono::milliseconds;

constexpr std::string_view FILE_NAME = "vemor.data";
/// How long one try of a save waits for another copy's lock before the log says so. The save
/// goes on trying beside the game, which never waits for it.
constexpr auto LockPatience = std::chrono::seconds(3);

/// The store as the main thread sees it. Saves are made beside it, from copies.
struct Store {
    DataManagement::Data data;
    /// The file as this copy last read or wrote it.
    DataManagement::Data saved;
    /// What reads stored only because a key was missing, and no save has written since.
    DataManagement::Data defaults;
    /// The least values that raises asked for and no save has written since, each to be decided
    /// again from the file as it stands then.
    DataManagement::Data floors;
    /// Of the file as this copy last read or wrote it; none while there is no file.
    std::optional<DurableFile::Stamp> stamp;
    /// How many times this copy's saves have changed the file, as far as the store has taken in.
    int changesTaken = 0;
    /// Why the file is never written over, as it may hold progress that the store lacks; empty
    /// while it may be.
    std::string_view neverWrittenBecause;
};

std::optional<Store> store;

/// What a try at a save found and did, for the store to take in on the main thread, in the order
/// of the tries.
struct Outcome {
    /// The file's content now, once written, and the store as that save was asked for.
    std::optional<DataManagement::Data> written;
    DataManagement::Data asked;
    std::optional<DurableFile::Stamp> stamp;
    /// The defaults and floors that the written save decided.
    DataManagement::Data defaults;
    DataManagement::Data floors;
    /// The file was damaged, and is moved aside.
    bool isMovedAside = false;
    std::string_view neverWrittenBecause;
    /// How many times this copy's saves have changed the file, this one's included.
    int changes = 0;

    bool IsEmpty() const { return !written && !isMovedAside && neverWrittenBecause.empty(); }
};

/// The thread that makes the saves, with what its tries leave for the main thread.
struct Beside {
    std::mutex outcomesTurn;
    std::vector<Outcome> outcomes;
    /// The saves asked for so far.
    int asks = 0;

    // The thread's own, below.
    /// The latest failure that the log told of, which the next try that fails the same way does
    /// not repeat.
    std::string lastTold;
    /// How many times a try has changed the file, and the last change: what the try wrote, and the
    /// store as it was asked for; neither after the file was moved aside.
    int changesMade = 0;
    std::optional<DataManagement::Data> lastWritten;
    DataManagement::Data lastAsked;

    /// Last, so that it ends, with a try under way, before what its tries use goes.
    SaveThread thread{[this](SaveJob& job, const SaveTerms& terms) { return Try(job, terms); },
                      LockPatience};

    /// Brings a job that was asked for before the outcome of the last change reached the store up
    /// to that change, as the store itself does when it takes it in.
    void CatchUpWithLastChange(SaveJob& job);
    /// Notes a change that `job` made.
    void NoteChange(SaveJob& job, Outcome& outcome);

    SaveTry Try(SaveJob& job, const SaveTerms& terms);
    void Post(Outcome outcome) {
        if (!outcome.IsEmpty()) {
            const std::lock_guard hold(outcomesTurn);
            outcomes.push_back(std::move(outcome));
        }
    }
    std::vector<Outcome> TakeOutcomes() {
        const std::lock_guard hold(outcomesTurn);
        return std::exchange(outcomes, {});
    }
};

std::unique_ptr<Beside> beside;

/// A process forked from this one has none of its threads: it starts without the saves of its
/// parent's, which its parent makes.
void ForgetInChild() {
    (void)beside.release();
}

Beside& Saves() {
    if (!beside) {
        static const int forkSafe = pthread_atfork(nullptr, nullptr, ForgetInChild);
        (void)forkSafe;
        beside = std::make_unique<Beside>();
    }
    return *beside;
}

/// Whether the log has said that the lock holds nothing here, since the store was loaded.
std::atomic<bool> isToldUnlocked = false;

constexpr std::string_view Unread = "it did not load";
constexpr std::string_view Unmoved = "it is damaged and could not be moved aside";

std::string FailureLine(const fs::path& file, std::string_view verb, std::string_view reason) {
    return fmt::format("Cannot {} the save file {}: {}", verb, Escaped(file.string()), reason);
}

void LogFailure(std::string_view verb, std::string_view reason) {
    Log::Error(FailureLine(FilePath(), verb, reason));
}

/// What a reset that waited too long for the lock leaves, and a save that was refused.
constexpr std::string_view FileKept = "the file stays as it was";
/// What the last save that fails as the program ends leaves.
constexpr std::string_view ProgressLost = "the progress since the last save is lost";

std::string HeldElsewhereFor(const FolderLock::Failure& failure, milliseconds patience) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(patience);
    return fmt::format("another copy of the game has held the lock on {} for over {} s",
                       Escaped(failure.Folder().string()), seconds.count());
}

/// `outcome` says what is left where another copy held the lock for longer than `patience`.
std::string ReasonOf(const std::system_error& failure, milliseconds patience,
                     std::string_view outcome) {
    const auto* lockFailure = dynamic_cast<const FolderLock::Failure*>(&failure);
    if (!lockFailure) {
        return failure.code().message();
    }
    if (failure.code() == FolderLock::HeldElsewhere) {
        return fmt::format("{}, and {}", HeldElsewhereFor(*lockFailure, patience), outcome);
    }
    return fmt::format("the lock on {} cannot be taken: {}",
                       Escaped(lockFailure->Folder().string()), failure.code().message());
}

/// Every copy of the game takes it from reading the file for a save to replacing it, and to
/// delete it. It is the data folder's, so that every user who may write the file can take it.
/// Where it holds nothing, the log says so once while the store is loaded.
class SaveLock {
public:
    SaveLock(const fs::path& file, milliseconds patience) : lock(file.parent_path(), patience) {
        if (lock.Refusal() && !isToldUnlocked.exchange(true)) {
            Log::Warning(fmt::format("The data folder {} cannot be locked ({}), so copies of the "
                                     "game that run at once may undo each other's saves.",
                                     Escaped(file.parent_path().string()),
                                     lock.Refusal().message()));
        }
    }

private:
    FolderLock lock;
};

struct Reading {
    /// Empty when there is no file; none when it is damaged.
    std::optional<DataManagement::Data> data;
    std::optional<DurableFile::Stamp> stamp;
    std::string damage;
};

/// That of no file when the file cannot be told, so that the next read looks at it again.
std::optional<DurableFile::Stamp> CurrentStamp(const fs::path& file) {
    try {
        return DurableFile::StampOf(file);
    } catch (const std::system_error&) {
        return DurableFile::Stamp{};
    }
}

/// The file as it is now. Throws std::system_error when it cannot be read. One too large to read
/// is damaged too, as no save of ours is.
Reading ReadFile(const fs::path& file) {
    std::optional<DurableFile::Snapshot> snapshot;
    try {
        snapshot = DurableFile::ReadSnapshot(file);
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::file_too_large) {
            throw;
        }
        return {.stamp = CurrentStamp(file),
                .damage = fmt::format("it is larger than the {} MiB that the game reads",
                                      DurableFile::MaxReadBytes >> 20)};
    }
    if (!snapshot) {
        return {.data = DataManagement::Data{}};
    }
    try {
        return {.data = SaveFormat::Decode(snapshot->bytes), .stamp = snapshot->stamp};
    } catch (const DamagedSaveError& damage) {
        return {.stamp = snapshot->stamp, .damage = damage.what()};
    }
}

/// Needs the lock, as another copy may be moving the same file. Otherwise the file is kept where
/// it is, and so is never written over. False then.
bool SetAside(const fs::path& file, const Reading& damaged) {
    try {
        const fs::path aside = DurableFile::MoveAside(file);
        Log::Warning(fmt::format("The save file is damaged ({}). It is kept as {}, and the game "
                                 "starts afresh.",
                                 damaged.damage, Escaped(aside.string())));
        return true;
    } catch (const std::system_error& failure) {
        Log::Error(fmt::format("The save file {} is damaged ({}), and cannot be moved aside: {}. "
                               "The game goes on, but saves nothing over it.",
                               Escaped(file.string()), damaged.damage, failure.code().message()));
        return false;
    }
}

/// What a moved or unmovable damaged file leaves to the store.
void TakeSetAside(bool isMoved) {
    if (isMoved) {
        store->saved = {}; // this copy's every key is its own now
        store->stamp.reset();
    } else {
        store->neverWrittenBecause = Unmoved;
    }
}

/// Brings in what other copies saved, keeping this copy's own changes.
void Merge(DataManagement::Data theirs) {
    MergeSaved(store->data, store->saved, store->defaults, store->floors, theirs);
    store->saved = std::move(theirs);
}

/// What the saves beside the game have done since the store last looked.
void TakeOutcomes() {
    if (!beside) {
        return;
    }
    for (Outcome& outcome : beside->TakeOutcomes()) {
        if (outcome.isMovedAside || !outcome.neverWrittenBecause.empty()) {
            TakeSetAside(outcome.isMovedAside);
        }
        if (outcome.written) {
            store->neverWrittenBecause = {};
            // What changed since the save was asked for is newer than what it wrote.
            MergeSaved(store->data, outcome.asked, store->defaults, store->floors,
                       *outcome.written);
            store->saved = std::move(*outcome.written);
            store->stamp = outcome.stamp;
            ForgetMet(store->defaults, outcome.defaults);
            ForgetMet(store->floors, outcome.floors);
        }
        store->changesTaken = std::max(store->changesTaken, outcome.changes);
    }
}

/// Takes the file as this copy's start.
void Adopt(Reading& reading) {
    store->data = *reading.data;
    store->saved = std::move(*reading.data);
    store->stamp = reading.stamp;
}

/// A damaged file is looked at again under the lock before it is moved aside, as another copy may
/// have replaced it meanwhile.
void ReadAtStart() {
    Reading reading = ReadFile(FilePath());
    if (reading.damage.empty()) {
        Adopt(reading);
        return;
    }
    try {
        const SaveLock lock(FilePath(), LockPatience);
        reading = ReadFile(FilePath());
        if (reading.damage.empty()) {
            Adopt(reading);
        } else {
            TakeSetAside(SetAside(FilePath(), reading));
        }
    } catch (const std::system_error& failure) {
        if (failure.code() != FolderLock::HeldElsewhere) {
            throw;
        }
        // Another copy is saving, and so replaces the file or moves it aside: this copy catches
        // up with that at its next read, or moves the file aside itself at its next save.
        store->stamp = reading.stamp;
    }
}

/// When another copy has replaced the file since this one last read or wrote it. A file that does
/// not read is left to the next save, and not read again until it changes. Not while a save is
/// being made beside it, whose outcome is taken in first.
void CatchUp() {
    if (!store->neverWrittenBecause.empty() || !DataFolder::Missing().empty()) {
        return;
    }
    std::unique_lock turn(Saves().thread.FileTurn(), std::try_to_lock);
    if (!turn) {
        return;
    }
    TakeOutcomes();
    const std::optional<DurableFile::Stamp> now = CurrentStamp(FilePath());
    if (now == store->stamp) {
        return;
    }
    try {
        Reading reading = ReadFile(FilePath());
        store->stamp = reading.stamp;
        if (reading.data) {
            Merge(std::move(*reading.data));
        }
    } catch (const std::system_error&) {
        store->stamp = now;
    }
}

/// The stored value; a missing key gets `defVal`, which is no change of this copy's.
template <class T>
T& Stored(Table<T> DataManagement::Data::*table, std::string_view key, T defVal) {
    Table<T>& values = DataManager::Data().*table;
    if (T* value = values.Find(key)) {
        return *value;
    }
    (store->defaults.*table).GetVal(key) = defVal;
    return values.GetVal(key, std::move(defVal));
}

/// What a damaged file that could not be moved aside may hold.
constexpr std::string_view MayHoldProgress = "may hold progress that would be lost";

/// The bytes of the file. Throws SaveLimitError where the store's own load would refuse them, so
/// that no save is written that cannot be read back.
std::string LoadableBytes(const DataManagement::Data& data) {
    std::string bytes = SaveFormat::Encode(data);
    if (bytes.size() > DurableFile::MaxReadBytes) {
        throw SaveLimitError(fmt::format("it would be larger than the {} MiB that the game reads",
                                         DurableFile::MaxReadBytes >> 20));
    }
    return bytes;
}

/// From reading the file to noting what was written, all under the lock. False when the file is
/// damaged and stays where it is; throws what fails.
bool MergeAndWrite(SaveJob& job, milliseconds patience, Outcome& outcome, Beside& beside) {
    {
        const SaveLock lock(job.file, patience);
        Reading reading = ReadFile(job.file);
        std::string bytes;
        if (!reading.damage.empty()) {
            bytes = LoadableBytes(job.data); // before the damaged file leaves its name
            if (!SetAside(job.file, reading)) {
                outcome.neverWrittenBecause = Unmoved;
                return false;
            }
            outcome.isMovedAside = true;
            job.base = {};
            beside.NoteChange(job, outcome);
        } else {
            MergeSaved(job.data, job.base, job.defaults, job.floors, *reading.data);
            job.base = std::move(*reading.data);
            bytes = LoadableBytes(job.data);
        }
        DurableFile::ReplaceUnsynced(job.file, bytes);
        outcome.stamp = CurrentStamp(job.file);
        outcome.written = job.data;
        outcome.asked = job.asked;
        outcome.defaults = job.defaults;
        outcome.floors = job.floors;
        beside.NoteChange(job, outcome);
    }
    // After the lock, which keeps a copy only from merging a file that another is about to
    // replace: the rename is seen by every copy at once, synced or not, and a power cut before the
    // sync gives back the file of an earlier save, whole, as one before the rename would. The
    // draft's own sync stays before the rename, or a cut could leave the name without the bytes.
    DurableFile::SyncFolderOf(job.file);
    return true;
}

void Beside::CatchUpWithLastChange(SaveJob& job) {
    if (job.changesKnown >= changesMade) {
        return;
    }
    if (lastWritten) {
        MergeSaved(job.data, lastAsked, job.defaults, job.floors, *lastWritten);
        job.base = *lastWritten;
    } else {
        job.base = {}; // moved aside: this copy's every key is its own now
    }
    job.changesKnown = changesMade;
}

void Beside::NoteChange(SaveJob& job, Outcome& outcome) {
    job.changesKnown = outcome.changes = ++changesMade;
    if (outcome.written) {
        lastWritten = *outcome.written;
        lastAsked = job.asked;
    } else {
        lastWritten.reset();
    }
}

/// One try, on the thread beside the game; what it leaves to the store is posted before the
/// thread lets the file's turn go. The log tells of each save's failure, but of a failure that
/// its tries meet again only once, and always of the last.
SaveTry Beside::Try(SaveJob& job, const SaveTerms& terms) {
    const auto [patience, waitInAll, isFirst, isLast] = terms;
    Outcome outcome;
    const auto tell = [&](Log::Level level, std::string line) {
        if (isFirst || isLast || line != lastTold) {
            level == Log::Level::Warning ? Log::Warning(line) : Log::Error(line);
        }
        lastTold = std::move(line);
    };
    // Ends with what the failure leaves: at the last try, the progress is lost.
    const auto failure = [&](std::string_view reason, std::string_view leaves = {}) {
        const std::string_view left = isLast ? ProgressLost : leaves;
        return FailureLine(job.file, "write",
                           left.empty() ? std::string(reason)
                                        : fmt::format("{}, and {}", reason, left));
    };
    SaveTry result = SaveTry::Written;
    try {
        DataFolder::Make(job.file.parent_path());
        CatchUpWithLastChange(job);
        if (!MergeAndWrite(job, patience, outcome, *this)) {
            tell(Log::Level::Error, failure(Unmoved, MayHoldProgress));
            result = SaveTry::Refused;
        } else if (!std::exchange(lastTold, {}).empty()) {
            Log::Info(fmt::format("The save file {} is written.", Escaped(job.file.string())));
        }
    } catch (const SaveLimitError& limit) {
        tell(Log::Level::Error, failure(limit.what(), FileKept));
        result = SaveTry::Refused;
    } catch (const FolderLock::Failure& lockFailure) {
        if (lockFailure.code() == FolderLock::HeldElsewhere && !isLast) {
            tell(Log::Level::Warning,
                 fmt::format("The save file {} waits, as {}. The game keeps its progress, and "
                             "saves it once the lock is free, at the latest as it ends.",
                             Escaped(job.file.string()), HeldElsewhereFor(lockFailure, waitInAll)));
        } else if (lockFailure.code() == FolderLock::HeldElsewhere) { // at the last try
            tell(Log::Level::Error, failure(HeldElsewhereFor(lockFailure, waitInAll)));
        } else {
            tell(Log::Level::Error,
                 FailureLine(job.file, "write", ReasonOf(lockFailure, waitInAll, ProgressLost)));
        }
        result =
            lockFailure.code() == FolderLock::HeldElsewhere ? SaveTry::HeldOff : SaveTry::Failed;
    } catch (const std::system_error& systemFailure) {
        tell(Log::Level::Error, failure(systemFailure.code().message()));
        result = SaveTry::Failed;
    }
    Post(std::move(outcome));
    return result;
}

} // namespace

fs::path FilePath() {
    return DataFolder::Path() / FILE_NAME;
}

DataManagement::Data& Data() {
    Load();
    CatchUp();
    return store->data;
}

void Load() {
    if (store) {
        return;
    }
    store.emplace();
    if (!DataFolder::Missing().empty()) {
        return;
    }
    try {
        ReadAtStart();
    } catch (const std::system_error& failure) {
        // Another copy's lock never stops a load, which then reads the file as it stands.
        LogFailure("load", ReasonOf(failure, LockPatience, ""));
        store->neverWrittenBecause = Unread;
    }
}

bool Save() {
    Load();
    TakeOutcomes();
    // A file that did not load, or that could not be moved aside, is looked at again under the
    // lock by the save itself, which writes nothing while it still cannot.
    if (const std::string& reason = DataFolder::Missing(); !reason.empty()) {
        LogFailure("write", reason);
        return false;
    }
    Beside& saves = Saves();
    saves.thread.Ask({.number = ++saves.asks,
                      .changesKnown = store->changesTaken,
                      .file = FilePath(),
                      .data = store->data,
                      .asked = store->data,
                      .base = store->saved,
                      .defaults = store->defaults,
                      .floors = store->floors});
    return true;
}

bool AwaitSaving() {
    const bool isWritten = !beside || beside->thread.Await();
    if (store) {
        TakeOutcomes();
    }
    return isWritten;
}

bool FinishSaving(std::chrono::milliseconds patience) {
    const bool isWritten = !beside || beside->thread.Finish(patience);
    if (store) {
        TakeOutcomes();
    }
    return isWritten;
}

bool IsSavePending() {
    return beside && beside->thread.IsPending();
}

void Unload() {
    AwaitSaving();
    if (beside) {
        beside->thread.Drop();
        beside->TakeOutcomes();
        beside->lastTold.clear();
        beside->changesMade = 0; // the next store reads the file afresh
        beside->lastWritten.reset();
    }
    store.reset();
    isToldUnlocked = false;
}

void Reset() {
    AwaitSaving();
    if (beside) {
        beside->thread.Drop();
    }
    try {
        // Under the lock, so that a save of another copy that read the file before cannot put it
        // back.
        const SaveLock lock(FilePath(), LockPatience);
        fs::remove(FilePath());
    } catch (const std::system_error& failure) {
        // Without a folder, there is no file to delete.
        if (failure.code() != std::errc::no_such_file_or_directory) {
            LogFailure("delete", ReasonOf(failure, LockPatience, FileKept));
        }
    }
    Unload();
}

std::string Dump() {
    return Data().Serialize().ToJson();
}

void SetInt(std::string_view key, std::int32_t val) {
    Data().intTable.GetVal(key) = val;
    store->floors.intTable.Remove(key);
}

void RaiseInt(std::string_view key, std::int32_t atLeast) {
    std::int32_t& value = Data().intTable.GetVal(key, atLeast);
    value = std::max(value, atLeast);
    std::int32_t& floor = store->floors.intTable.GetVal(key, atLeast);
    floor = std::max(floor, atLeast);
}

void SetBool(std::string_view key, bool val) {
    Data().boolTable.GetVal(key) = val;
}

void SetLong(std::string_view key, std::int64_t val) {
    Data().longTable.GetVal(key) = val;
}

void SetString(std::string_view key, std::string val) {
    Data().stringTable.GetVal(key) = std::move(val);
}

void SetFloat(std::string_view key, float val) {
    Data().floatTable.GetVal(key) = val;
}

std::int32_t GetInt(std::string_view key, std::int32_t defVal) {
    return Stored(&DataManagement::Data::intTable, key, defVal);
}

bool GetBool(std::string_view key, bool defVal) {
    return Stored(&DataManagement::Data::boolTable, key, defVal);
}

std::int64_t GetLong(std::string_view key, std::int64_t defVal) {
    return Stored(&DataManagement::Data::longTable, key, defVal);
}

std::string GetString(std::string_view key, std::string defVal) {
    return Stored(&DataManagement::Data::stringTable, key, std::move(defVal));
}

float GetFloat(std::string_view key, float defVal) {
    return Stored(&DataManagement::Data::floatTable, key, defVal);
}

std::vector<std::int32_t>& GetIntList(std::string_view key) {
    return Stored(&DataManagement::Data::intListTable, key, {});
}

std::vector<std::string>& GetStringList(std::string_view key) {
    return Stored(&DataManagement::Data::stringListTable, key, {});
}

std::vector<float>& GetFloatList(std::string_view key) {
    return Stored(&DataManagement::Data::floatListTable, key, {});
}

} // namespace VemorLib::DataManagement::DataManager
