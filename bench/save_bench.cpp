#include "bench/game_run.h"
#include "bench/table.h"
#include "engine/device/data_folder.h"
#include "lib/save/data_manager.h"
#include "lib/save/durable_file.h"
#include "lib/save/faulty_disk.h"
#include "lib/save/save_format.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace Bench {
namespace {

namespace DataManager = VemorLib::DataManagement::DataManager;
namespace DurableFile = VemorLib::DataManagement::DurableFile;
namespace SaveFormat = VemorLib::DataManagement::SaveFormat;
using VemorLib::DataManagement::Data;

constexpr int FewKeys = 10'000;
constexpr int ManyKeys = 160'000;
constexpr int MostKeys = 1'000'000; // which should load within a few seconds

/// The bytes of a save of `keys` whole numbers, each `value` plus its number.
std::string SaveOf(int keys, int value) {
    Data data;
    for (int key = 0; key < keys; ++key) {
        data.intTable.GetVal(fmt::format("key {}", key)) = value + key;
    }
    return SaveFormat::Encode(data);
}

/// A data folder of its own for the benchmark, holding a save of `keys` keys.
class SavedKeys {
public:
    explicit SavedKeys(int keys) {
        Engine::DataFolder::Set(folder.Path());
        DurableFile::Replace(DataManager::FilePath(), SaveOf(keys, 0));
        DataManager::Unload();
    }
    ~SavedKeys() {
        DataManager::Unload();
        Engine::DataFolder::Set({});
    }
    SavedKeys(const SavedKeys&) = delete;
    SavedKeys& operator=(const SavedKeys&) = delete;

private:
    Testing::TempFolder folder;
};

/// Reading the file and building the store, as at boot.
void LoadKeys(benchmark::State& state) {
    const SavedKeys saved(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DataManager::Unload();
        DataManager::Load();
        benchmark::DoNotOptimize(&DataManager::Data());
    }
}

/// Catching up with another copy's save of every key, which merges it key by key.
void MergeKeys(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const SavedKeys saved(keys);
    const std::string theirs[] = {SaveOf(keys, 1), SaveOf(keys, 2)};
    DataManager::Load();
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DurableFile::Replace(DataManager::FilePath(), theirs[turn++ % 2]);
        state.ResumeTiming();
        benchmark::DoNotOptimize(&DataManager::Data());
    }
}

/// A level in play, as a win finds it.
class LevelInPlay {
public:
    LevelInPlay() {
        game.Load(game.ShippedLevels().front());
        game.RunSeconds(1.0f);
    }

    /// In the time that passes, as the player sees it, and not the processor's: a frame that
    /// waits for the disk is slow however idle.
    double TimeFrame(const std::function<void()>& alsoInTheFrame = {}) {
        const auto start = std::chrono::steady_clock::now();
        if (alsoInTheFrame) {
            alsoInTheFrame();
        }
        game.RunFrame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    GameRun game;
};

/// What a save on the slowed disk takes: a sync of the file and one of its folder.
constexpr auto SaveTime = std::chrono::microseconds(2 * Testing::FaultyDisk::SlowSyncTime);

/// The longest frame of those that run in the time that a save takes, with no save.
void FrameWithoutSave(benchmark::State& state) {
    LevelInPlay level;
    for (auto _ : state) {
        double longest = 0;
        for (const auto end = std::chrono::steady_clock::now() + SaveTime;
             std::chrono::steady_clock::now() < end;) {
            longest = std::max(longest, level.TimeFrame());
        }
        state.SetIterationTime(longest);
    }
}

/// The longest frame from the one that asks for a save until the save is on the disk, which
/// takes a phone's slow storage a few tenths of a second for each sync.
void FrameWhileSaving(benchmark::State& state) {
    LevelInPlay level;
    const Testing::FaultyDisk slowDisk{Testing::DiskFault::SlowSync};
    int win = 0;
    for (auto _ : state) {
        DataManager::SetInt("last_unlocked_level", ++win);
        double longest = level.TimeFrame([] { DataManager::Save(); });
        int frames = 1;
        while (DataManager::IsSavePending()) {
            longest = std::max(longest, level.TimeFrame());
            ++frames;
        }
        Require(frames > 100, "the save lasts for many frames");
        state.SetIterationTime(longest);
        state.counters["frames"] = frames;
    }
    Require(DataManager::AwaitSaving(), "every save is written");
}

BENCHMARK(LoadKeys)
    ->Name("save/load")
    ->Arg(FewKeys)
    ->Arg(ManyKeys)
    ->Arg(MostKeys)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MergeKeys)
    ->Name("save/merge")
    ->Arg(FewKeys)
    ->Arg(ManyKeys)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(FrameWithoutSave)
    ->Name("save/frame/none")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWhileSaving)
    ->Name("save/frame/saving")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Sixteen times the keys; a cost that grows with their number alone is 16 times.
const Ratio loadMany("save/load/160000", "save/load/10000", 20.0);
const Ratio mergeMany("save/merge/160000", "save/merge/10000");
const Figure loadMost("save/load/1000000", Figure::Milliseconds);
const Ratio frameWhileSaving("save/frame/saving", "save/frame/none", 2.0);

} // namespace
} // namespace Bench
