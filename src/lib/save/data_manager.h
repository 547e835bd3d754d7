#pragma once

#include "lib/save/data.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The process-wide store of the player's progress and settings. It loads itself on first use;
/// only saves write. Trouble with the file is logged and never thrown, so the game goes on.
///
/// Saves are made on a thread beside the game, so that no frame waits for the disk or for another
/// copy's lock: the lock, the read, the merge, the writes and the syncs all happen there. A save
/// writes the store as it stood when it was asked for; what changes meanwhile goes with the next.
/// One that is not written, whatever stopped it, stays pending: it is tried again soon, at the
/// next save, and at the latest by FinishSaving, as the program ends.
///
/// Several copies of the game may share the file. Each save changes only the keys that this copy
/// changed since it last read or wrote the file, and keeps whatever other copies saved meanwhile,
/// as the file stands under the lock. When another copy has replaced the file, the next access
/// sees its content, with this copy's unsaved changes on top. A value that a read stored only
/// because its key was missing is no change.
namespace VemorLib::DataManagement::DataManager {

std::filesystem::path FilePath();

/// The store itself, loaded first if need be and caught up with the file: every key and value that
/// Save would write. Good until Unload or Reset.
DataManagement::Data& Data();

/// Does nothing when the store is loaded. The store starts empty when the file is missing, when it
/// is damaged or too large to read (it is then moved aside), and when it cannot be read (no save
/// then writes over it unless it reads by then).
void Load();

/// Asks for the store to be saved as it stands, and returns at once. False, with the reason in the
/// log, when there is no data folder. Otherwise the log tells how the save goes when it fails; the
/// file is then as it was. A file that did not load, or that is damaged and could not be moved
/// aside, is looked at again under the lock, and nothing is written over it while it still cannot
/// be read or moved. A store that its own load would refuse, for holding too many values and names
/// or too many bytes, is not written.
bool Save();

/// Waits for the try of the save last asked for, or of the one under way; true when nothing is
/// pending then. For tests and tools: the game never waits for a save.
bool AwaitSaving();

/// How long the end of the program waits for the lock: far longer than a queue of copies takes
/// to save on the slowest storage, a second or two each.
inline constexpr std::chrono::milliseconds FinalPatience = std::chrono::minutes(1);

/// For the end of the program: makes the save that is pending, waiting for another copy's lock for
/// `patience` at the most, and trying once more after any other failure. False when it still
/// cannot be made, which the log then says is lost.
bool FinishSaving(std::chrono::milliseconds patience = FinalPatience);

/// Whether a save that was asked for is yet to be written.
bool IsSavePending();

/// Forgets the store and whatever was not saved, as a restart would, once the save asked for last
/// has had its try.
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
