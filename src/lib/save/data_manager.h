#pragma once

#include "lib/save/data.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The process-wide store of the player's progress and settings. It loads itself on first use;
/// only Save writes. Trouble with the file is logged and never thrown, so the game goes on.
///
/// Several copies of the game may share the file. Each save changes only the keys that this copy
/// changed since it last read or wrote the file, and keeps whatever other copies saved meanwhile.
/// When another copy has replaced the file, the next access sees its content, with this copy's
/// unsaved changes on top. A value that a read stored only because its key was missing is no
/// change.
namespace VemorLib::DataManagement::DataManager {

std::filesystem::path FilePath();

/// The store itself, loaded first if need be and caught up with the file: every key and value that
/// Save would write. Good until Unload or Reset.
DataManagement::Data& Data();

/// Does nothing when the store is loaded. The store starts empty when the file is missing, when it
/// is damaged or too large to read (it is then moved aside), and when it cannot be read (Save then
/// leaves it alone).
void Load();

/// False when the store could not be written; the file is then as it was, and the store keeps its
/// changes for the next save. Waits a few seconds at the most for another copy that is saving, and
/// a save that it held off is made by FinishSaving too. A store that its own load would refuse, for
/// holding too many values and names or too many bytes, is not written.
bool Save();

/// For the end of the program: makes a save that another copy's lock held off and that no save
/// has made since, waiting for the lock for as long as a queue of other copies may take to save.
/// False when it still cannot be made, which the log then says is lost.
bool FinishSaving();

/// Whether a save that was asked for is yet to be written, as one that another copy's lock held
/// off.
bool IsSavePending();

/// Forgets the store and whatever was not saved, as a restart would.
void Unload();

/// Deletes the file, waiting as Save does for another copy that is saving, and forgets the store.
void Reset();

/// The JSON text that Save would write.
std::string Dump();

void SetInt(std::string_view key, std::int32_t val);
void SetBool(std::string_view key, bool val);
void SetLong(std::string_view key, std::int64_t val);
void SetString(std::string_view key, std::string val);
void SetFloat(std::string_view key, float val);

/// Stores the larger of the stored value and `atLeast`. The next Save makes that choice again from
/// the file as it stands while it holds the file, so that a higher value that another copy saved
/// meanwhile stays. A later SetInt of the key undoes the raise.
void RaiseInt(std::string_view key, std::int32_t atLeast);

// Reading a missing key stores `defVal` under it.
std::int32_t GetInt(std::string_view key, std::int32_t defVal);
bool GetBool(std::string_view key, bool defVal);
std::int64_t GetLong(std::string_view key, std::int64_t defVal);
std::string GetString(std::string_view key, std::string defVal);
float GetFloat(std::string_view key, float defVal);

// The stored lists themselves, made on first use and good until Unload or Reset.
std::vector<std::int32_t>& GetIntList(std::string_view key);
std::vector<std::string>& GetStringList(std::string_view key);
std::vector<float>& GetFloatList(std::string_view key);

} // namespace VemorLib::DataManagement::DataManager
