#include "lib/save/data_manager.h"

#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "engine/device/data_folder.h"
#include "lib/save/damaged_save_error.h"
#include "lib/save/durable_file.h"
#include "lib/save/save_format.h"

#include <fmt/core.h>

#include <optional>
#include <system_error>
#include <utility>

namespace VemorLib::DataManagement::DataManager {
namespace {

constexpr std::string_view FileName = "vemor.data";

std::optional<DataManagement::Data> data;

/// Why the file is never written over, as it may hold progress that the store lacks; empty while
/// it may be.
std::string_view keptBecause;
constexpr std::string_view Unread = "it did not load";
constexpr std::string_view Unmoved = "it is damaged and could not be moved aside";

/// Nothing when the file is damaged and cannot be moved aside, so that it may hold progress that
/// the store lacks.
std::optional<DataManagement::Data> SetAside(const DamagedSaveError& damage) {
    std::filesystem::path aside;
    try {
        aside = DurableFile::MoveAside(FilePath());
    } catch (const std::system_error& failure) {
        Log::Error(fmt::format("The save file {} is damaged ({}), and cannot be moved aside: {}. "
                               "The game goes on, but saves nothing over it.",
                               Escaped(FilePath().string()), damage.what(),
                               failure.code().message()));
        return std::nullopt;
    }
    Log::Warning(fmt::format("The save file is damaged ({}). It is kept as {}, and the game starts "
                             "afresh.",
                             damage.what(), Escaped(aside.string())));
    return DataManagement::Data{};
}

/// Nothing when the file is damaged and cannot be moved aside.
std::optional<DataManagement::Data> ReadFile() {
    if (!DataFolder::Missing().empty()) {
        return DataManagement::Data{};
    }
    const std::optional<std::string> bytes = DurableFile::Read(FilePath());
    try {
        return bytes ? SaveFormat::Decode(*bytes) : DataManagement::Data{};
    } catch (const DamagedSaveError& damage) {
        return SetAside(damage);
    }
}

void LogFailure(std::string_view verb, std::string_view reason) {
    Log::Error(
        fmt::format("Cannot {} the save file {}: {}", verb, Escaped(FilePath().string()), reason));
}

} // namespace

std::filesystem::path FilePath() {
    return DataFolder::Path() / FileName;
}

DataManagement::Data& Data() {
    Load();
    return *data;
}

void Load() {
    if (data) {
        return;
    }
    try {
        std::optional<DataManagement::Data> read = ReadFile();
        keptBecause = read ? "" : Unmoved;
        data = read ? std::move(*read) : DataManagement::Data{};
    } catch (const std::system_error& failure) {
        LogFailure("load", failure.code().message());
        data.emplace();
        keptBecause = Unread;
    }
}

bool Save() {
    const std::string bytes = SaveFormat::Encode(Data());
    if (!keptBecause.empty()) {
        LogFailure("write",
                   fmt::format("{}, and may hold progress that would be lost", keptBecause));
        return false;
    }
    if (const std::string& reason = DataFolder::Missing(); !reason.empty()) {
        LogFailure("write", reason);
        return false;
    }
    try {
        DurableFile::Replace(FilePath(), bytes);
        return true;
    } catch (const std::system_error& failure) {
        LogFailure("write", failure.code().message());
        return false;
    }
}

void Unload() {
    data.reset();
}

void Reset() {
    std::error_code failure;
    std::filesystem::remove(FilePath(), failure);
    if (failure) {
        LogFailure("delete", failure.message());
    }
    Unload();
}

std::string Dump() {
    return Data().Serialize().ToJson();
}

void SetInt(std::string_view key, std::int32_t val) {
    Data().intTable.GetVal(key) = val;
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
    return Data().intTable.GetVal(key, defVal);
}

bool GetBool(std::string_view key, bool defVal) {
    return Data().boolTable.GetVal(key, defVal);
}

std::int64_t GetLong(std::string_view key, std::int64_t defVal) {
    return Data().longTable.GetVal(key, defVal);
}

std::string GetString(std::string_view key, std::string defVal) {
    return Data().stringTable.GetVal(key, std::move(defVal));
}

float GetFloat(std::string_view key, float defVal) {
    return Data().floatTable.GetVal(key, defVal);
}

std::vector<std::int32_t>& GetIntList(std::string_view key) {
    return Data().intListTable.GetVal(key);
}

std::vector<std::string>& GetStringList(std::string_view key) {
    return Data().stringListTable.GetVal(key);
}

std::vector<float>& GetFloatList(std::string_view key) {
    return Data().floatListTable.GetVal(key);
}

} // namespace VemorLib::DataManagement::DataManager
