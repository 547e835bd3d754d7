#include "bench/table.h"
#include "engine/device/data_folder.h"
#include "lib/save/data_manager.h"
#include "lib/save/durable_file.h"
#include "lib/save/save_format.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <fmt/core.h>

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

// Sixteen times the keys; a cost that grows with their number alone is 16 times.
const Ratio loadMany("save/load/160000", "save/load/10000", 20.0);
const Ratio mergeMany("save/merge/160000", "save/merge/10000");
const Figure loadMost("save/load/1000000", Figure::Milliseconds);

} // namespace
} // namespace Bench
