// Each input is a scene file beside the shipped assets, loaded by a fresh engine with every
// component type of the game over a scene of one object; then the same bytes as a template that a
// scene places. A load that fails gives exactly one error and leaves that object alone as it was,
// and one that succeeds runs two frames.

#include "app/component_types.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/log.h"
#include "engine/device/data_folder.h"
#include "engine/math/random.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "fuzz/require.h"
#include "lib/save/data_manager.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view FuzzedPath = "fuzzed.json";
constexpr std::string_view PlacingPath = "placing.json";
constexpr std::string_view OldPath = "old.json";

/// The shipped assets, seen through links, and a data folder for the progress that levels save.
struct Fixture {
    Fixture() {
        for (const fs::directory_entry& entry : fs::directory_iterator(Engine::FindAssetFolder())) {
            fs::create_symlink(entry.path(), assets.Path() / entry.path().filename());
        }
        assets.Write(PlacingPath, R"({"objects": [{"template": "fuzzed.json"}]})");
        assets.Write(OldPath, R"({"objects": [{"name": "Old"}]})");
        Engine::DataFolder::Set(data.Path());
    }

    Testing::TempFolder assets;
    Testing::TempFolder data;
};

void LoadAndRun(Engine::Runtime& runtime, std::string_view path) {
    Engine::SceneLoader& loader = Engine::SceneLoader::Current();
    Engine::Scene& scene = Engine::Scene::Current();
    Require(loader.LoadNow(OldPath), "the old scene did not load");
    const Engine::Ref<Engine::Object> old = scene.Roots().at(0);

    int errors = 0;
    bool loaded = false;
    {
        const Engine::Log::Redirect redirect([&](Engine::Log::Level level, std::string_view) {
            errors += level == Engine::Log::Level::Error;
        });
        loaded = loader.LoadNow(path);
    }
    if (!loaded) {
        Require(errors == 1, "a failed load did not give exactly one error");
        Require(old && scene.Roots().size() == 1, "a failed load changed the old scene");
        return;
    }
    Require(!old, "a load kept an object of the old scene");
    const Engine::Log::Redirect quiet([](Engine::Log::Level, std::string_view) {});
    runtime.RunFrame();
    runtime.RunFrame();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture fixture;
    fixture.assets.Write(FuzzedPath, {reinterpret_cast<const char*>(data), size});
    VemorLib::DataManagement::DataManager::Reset();
    Engine::Random::Seed(1);

    for (const std::string_view path : {FuzzedPath, PlacingPath}) {
        Engine::Runtime runtime(fixture.assets.Path());
        App::RegisterComponentTypes(runtime.Components());
        LoadAndRun(runtime, path);
    }
    return 0;
}
