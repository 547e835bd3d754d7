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

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>
#include <utility>

namespace VemorLib::DataManagement::DataManager {
namespace {

namespace fs = std::filesystem;
using DataManagement::Table;

constexpr std::string_view FILE_NAME = "vemor.data";
/// Far longer than a save takes, and short enough that the game does not seem to hang.
constexpr auto LockPatience = std::chrono::seconds(3);
/// For the save that the lock held off, as the program ends and nothing waits on the game: far
/// longer than a queue of copies takes to save on the slowest storage, a second or two each.
constexpr auto FinalPatience = std::chrono::seconds(60);

struct Store {
    DataManagement::Data data;
    /// The file as this copy last read or wrote it.
    DataManagement::Data saved;
    /// What reads stored only because a key was missing, since the last save.
    DataManagement::Data defaults;
    /// The least values that raises asked for since the last save, each to be decided again from
    /// the file as it stands then.
    DataManagement::Data floors;
    /// Of the file as this copy last read or wrote it; none while there is no file.
    std::optional<DurableFile::Stamp> stamp;
    /// Why the file is never written over, as it may hold progress that the store lacks; empty
    /// while it may be.
    std::string_view neverWrittenBecause;
    /// Whether the log has said that the lock holds nothing here.
    bool isToldUnlocked = false;
    /// Whether another copy's lock held off a save that is yet to be made.
    bool isSaveHeldOff = false;
};

std::optional<Store> store;

constexpr std::string_view Unread = "it did not load";
constexpr std::string_view Unmoved = "it is damaged and could not be moved aside";

void LogFailure(std::string_view verb, std::string_view reason) {
    Log::Error(
        fmt::format("Cannot {} the save file {}: {}", verb, Escaped(FilePath().string()), reason));
}

/// What a reset that waited too long for the lock leaves, and a save that was refused.
constexpr std::string_view FileKept = "the file stays as it was";
/// What a save that waited too long for the lock as the program ends leaves.
constexpr std::string_view ProgressLost = "the progress since the last save is lost";

std::string HeldElsewhereFor(const FolderLock::Failure& failure, std::chrono::seconds patience) {
    return fmt::format("another copy of the game has held the lock on {} for over {} s",
                       Escaped(failure.Folder().string()), patience.count());
}

/// `outcome` says what is left where another copy held the lock for longer than `patience`.
std::string ReasonOf(const std::system_error& failure, std::chrono::seconds patience,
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
    explicit SaveLock(std::chrono::seconds patience = LockPatience)
        : lock(FilePath().parent_path(), patience) {
        if (lock.Refusal() && store && !std::exchange(store->isToldUnlocked, true)) {
            Log::Warning(fmt::format("The data folder {} cannot be locked ({}), so copies of the "
                                     "game that run at once may undo each other's saves.",
                                     Escaped(FilePath().parent_path().string()),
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

std::optional<DurableFile::Stamp> CurrentStamp();

/// The file as it is now. Throws std::system_error when it cannot be read. One too large to read
/// is damaged too, as no save of ours is.
Reading ReadFile() {
    std::optional<DurableFile::Snapshot> snapshot;
    try {
        snapshot = DurableFile::ReadSnapshot(FilePath());
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::file_too_large) {
            throw;
        }
        return {.stamp = CurrentStamp(),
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
/// it is, and so is never written over.
void SetAside(const Reading& damaged) {
    try {
        const fs::path aside = DurableFile::MoveAside(FilePath());
        Log::Warning(fmt::format("The save file is damaged ({}). It is kept as {}, and the game "
                                 "starts afresh.",
                                 damaged.damage, Escaped(aside.string())));
        store->saved = {}; // this copy's every key is its own now
        store->stamp.reset();
    } catch (const std::system_error& failure) {
        Log::Error(fmt::format("The save file {} is damaged ({}), and cannot be moved aside: {}. "
                               "The game goes on, but saves nothing over it.",
                               Escaped(FilePath().string()), damaged.damage,
                               failure.code().message()));
        store->neverWrittenBecause = Unmoved;
    }
}

/// Brings in what other copies saved, keeping this copy's own changes.
void Merge(DataManagement::Data theirs) {
    MergeSaved(store->data, store->saved, store->defaults, store->floors, theirs);
    store->saved = std::move(theirs);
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
    Reading reading = ReadFile();
    if (reading.damage.empty()) {
        Adopt(reading);
        return;
    }
    try {
        const SaveLock lock;
        reading = ReadFile();
        if (reading.damage.empty()) {
            Adopt(reading);
        } else {
            SetAside(reading);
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

/// That of no file when the file cannot be told, so that the next read looks at it again.
std::optional<DurableFile::Stamp> CurrentStamp() {
    try {
        return DurableFile::StampOf(FilePath());
    } catch (const std::system_error&) {
        return DurableFile::Stamp{};
    }
}

/// When another copy has replaced the file since this one last read or wrote it. A file that does
/// not read is left to the next save, and not read again until it changes.
void CatchUp() {
    if (!store->neverWrittenBecause.empty() || !DataFolder::Missing().empty()) {
        return;
    }
    const std::optional<DurableFile::Stamp> now = CurrentStamp();
    if (now == store->stamp) {
        return;
    }
    try {
        Reading reading = ReadFile();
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

std::string NeverWrittenReason() {
    return fmt::format("{}, and may hold progress that would be lost", store->neverWrittenBecause);
}

/// The bytes of the file. Throws SaveLimitError where the store's own load would refuse them, so
/// that no save is written that cannot be read back.
std::string LoadableBytes() {
    std::string bytes = SaveFormat::Encode(store->data);
    if (bytes.size() > DurableFile::MaxReadBytes) {
        throw SaveLimitError(fmt::format("it would be larger than the {} MiB that the game reads",
                                         DurableFile::MaxReadBytes >> 20));
    }
    return bytes;
}

/// From reading the file to noting what was written, all under the lock. False when the file is
/// damaged and stays where it is.
bool MergeAndWrite(std::chrono::seconds patience) {
    {
        const SaveLock lock(patience);
        Reading reading = ReadFile();
        std::string bytes;
        if (!reading.damage.empty()) {
            bytes = LoadableBytes(); // before the damaged file leaves its name
            SetAside(reading);
            if (!store->neverWrittenBecause.empty()) {
                return false;
            }
        } else {
            Merge(std::move(*reading.data));
            bytes = LoadableBytes();
        }
        DurableFile::ReplaceUnsynced(FilePath(), bytes);
        store->saved = store->data;
        store->defaults = {};
        store->floors = {};
        store->stamp = CurrentStamp();
        store->isSaveHeldOff = false;
    }
    // After the lock, which keeps a copy only from merging a file that another is about to
    // replace: the rename is seen by every copy at once, synced or not, and a power cut before the
    // sync gives back the file of an earlier save, whole, as one before the rename would. The
    // draft's own sync stays before the rename, or a cut could leave the name without the bytes.
    DurableFile::SyncFolderOf(FilePath());
    return true;
}

/// Save, waiting for the lock for `patience` at the most. With the final patience, there is no
/// later save to make up for a failure.
bool SaveWithin(std::chrono::seconds patience) {
    const bool isLast = patience >= FinalPatience;
    Load();
    if (!store->neverWrittenBecause.empty()) {
        LogFailure("write", NeverWrittenReason());
        return false;
    }
    if (const std::string& reason = DataFolder::Missing(); !reason.empty()) {
        LogFailure("write", reason);
        return false;
    }
    try {
        DataFolder::Make(FilePath().parent_path());
        if (MergeAndWrite(patience)) {
            return true;
        }
        LogFailure("write", NeverWrittenReason());
    } catch (const SaveLimitError& limit) {
        LogFailure("write",
                   fmt::format("{}, and {}", limit.what(), isLast ? ProgressLost : FileKept));
    } catch (const FolderLock::Failure& failure) {
        if (failure.code() == FolderLock::HeldElsewhere && !isLast) {
            store->isSaveHeldOff = true;
            Log::Warning(fmt::format("The save file {} waits, as {}. The game keeps its progress, "
                                     "and saves it at the next save or before it ends.",
                                     Escaped(FilePath().string()),
                                     HeldElsewhereFor(failure, patience)));
        } else {
            LogFailure("write", ReasonOf(failure, patience, ProgressLost));
        }
    } catch (const std::system_error& failure) {
        LogFailure("write", isLast
                                ? fmt::format("{}, and {}", failure.code().message(), ProgressLost)
                                : failure.code().message());
    }
    return false;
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
    return SaveWithin(LockPatience);
}

bool FinishSaving() {
    return !store || !store->isSaveHeldOff || SaveWithin(FinalPatience);
}

bool IsSavePending() {
    return store && store->isSaveHeldOff;
}

void Unload() {
    store.reset();
}

void Reset() {
    try {
        // Under the lock, so that a save of another copy that read the file before cannot put it
        // back.
        const SaveLock lock;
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
