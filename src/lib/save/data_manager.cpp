#include "lib/save/data_manager.h"

#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "engine/device/data_folder.h"
#include "lib/save/damaged_save_error.h"
#include "lib/save/durable_file.h"
#include "lib/save/folder_lock.h"
#include "lib/save/merge.h"
#include "lib/save/save_format.h"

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
};

std::optional<Store> store;

constexpr std::string_view Unread = "it did not load";
constexpr std::string_view Unmoved = "it is damaged and could not be moved aside";

void LogFailure(std::string_view verb, std::string_view reason) {
    Log::Error(
        fmt::format("Cannot {} the save file {}: {}", verb, Escaped(FilePath().string()), reason));
}

/// What a save that waited too long for the lock leaves.
constexpr std::string_view ProgressKept = "the game keeps its progress until the next save";
/// What a reset that waited too long for the lock leaves.
constexpr std::string_view FileKept = "the file stays as it was";

/// `outcome` says what is left where another copy held the lock for too long.
std::string ReasonOf(const std::system_error& failure, std::string_view outcome) {
    const auto* lockFailure = dynamic_cast<const FolderLock::Failure*>(&failure);
    if (!lockFailure) {
        return failure.code().message();
    }
    const std::string folder = Escaped(lockFailure->Folder().string());
    if (failure.code() == FolderLock::HeldElsewhere) {
        return fmt::format("another copy of the game has held the lock on {} for over {} s, and {}",
                           folder, LockPatience.count(), outcome);
    }
    return fmt::format("the lock on {} cannot be taken: {}", folder, failure.code().message());
}

/// Every copy of the game takes it from reading the file for a save to replacing it, and to
/// delete it. It is the data folder's, so that every user who may write the file can take it.
/// Where it holds nothing, the log says so once while the store is loaded.
class SaveLock {
public:
    SaveLock() : lock(FilePath().parent_path(), LockPatience) {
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

/// The file as it is now. Throws std::system_error when it cannot be read.
Reading ReadFile() {
    std::optional<DurableFile::Snapshot> snapshot = DurableFile::ReadSnapshot(FilePath());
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

/// From reading the file to noting what was written, all under the lock. False when the file is
/// damaged and stays where it is.
bool MergeAndWrite() {
    const SaveLock lock;
    Reading reading = ReadFile();
    if (!reading.damage.empty()) {
        SetAside(reading);
        if (!store->neverWrittenBecause.empty()) {
            return false;
        }
    } else {
        Merge(std::move(*reading.data));
    }
    DurableFile::Replace(FilePath(), SaveFormat::Encode(store->data));
    store->saved = store->data;
    store->defaults = {};
    store->floors = {};
    store->stamp = CurrentStamp();
    return true;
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
        LogFailure("load", ReasonOf(failure, ProgressKept));
        store->neverWrittenBecause = Unread;
    }
}

bool Save() {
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
        fs::create_directories(FilePath().parent_path());
        if (MergeAndWrite()) {
            return true;
        }
        LogFailure("write", NeverWrittenReason());
    } catch (const std::system_error& failure) {
        LogFailure("write", ReasonOf(failure, ProgressKept));
    }
    return false;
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
            LogFailure("delete", ReasonOf(failure, FileKept));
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
