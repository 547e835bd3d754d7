// Each input is the save file that the game finds at start-up. Whatever it holds, the store loads
// without a crash; a damaged file is kept aside byte for byte and the store starts empty; and a
// store that did load saves, and comes back the same after another start.

#include "engine/core/log.h"
#include "engine/device/data_folder.h"
#include "fuzz/require.h"
#include "lib/save/data.h"
#include "lib/save/data_manager.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace VemorLib::DataManagement;

struct Fixture {
    Fixture() { Engine::DataFolder::Set(folder.Path()); }

    Testing::TempFolder folder;
    const std::string emptyStore = Data().Serialize().ToJson();
};

/// The store after a start-up that finds `bytes` in the save file.
std::string Start(const Fixture& fixture, std::string_view bytes) {
    fixture.folder.Write(DataManager::FilePath().filename(), bytes);
    DataManager::Unload();
    return DataManager::Dump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    int warnings = 0;
    int errors = 0;
    const Engine::Log::Redirect redirect([&](Engine::Log::Level level, std::string_view) {
        warnings += level == Engine::Log::Level::Warning;
        errors += level == Engine::Log::Level::Error;
    });

    const std::string loaded = Start(fixture, bytes);
    Require(errors == 0, "a readable file gave an error");
    if (warnings > 0) {
        const fs::path aside = DataManager::FilePath().string() + ".damaged-1";
        Require(warnings == 1, "a damaged file gave more than one warning");
        Require(loaded == fixture.emptyStore, "a damaged file left something in the store");
        Require(fixture.folder.Read(aside) == bytes, "a damaged file was not kept whole");
        fs::remove(aside);
        return 0;
    }

    Require(DataManager::Save(), "a store that loaded did not save");
    const std::string saved = fixture.folder.Read(DataManager::FilePath().filename());
    Require(Start(fixture, saved) == loaded, "the saved store came back different");
    Require(warnings == 0 && errors == 0, "the saved store did not load cleanly");
    return 0;
}
