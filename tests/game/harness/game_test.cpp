/*
 * Plays the game in a test on a private copy of its assets, turning plans, ground points and
 * object names into scene files and pointer input. Start writes the planned scene and a level list
 * into the copy, then goes through Boot, which loads the boot scene, waits for the loading object
 * to go and reports logged errors. Save data and level progress live in statics that outlast a
 * test, so they are cleared around each one and again at each boot. Press, drag and release share
 * pointerPlace and have to come in that order.
 */
#include "game/harness/game_test.h"

#include "bridge/component_types.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/component_types.h"
#include "game/scene/custom_scene_manager.h"
#include "game/scene/scene_loader_mono.h"
#include "lib/save/data_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace VemorGame {
namespace {

std::string SceneText(const LevelPlan& plan) {
    std::string objects = fmt::format(
        R"({{"template": "templates/level.json", "components": [{{"type": "LevelSettingsMono",
             "levelSettings": {{"aiDecisionDuration": {}, "forceToAttackTurn": {}}}}}]}})",
        plan.aiInterval, plan.forceToAttackTurn);
    // Towers are written in the order of the plan, which makes plan.towers[0] the tower of index 0
    // in Tower and DrawBridge. The side's value serves as an index into its names, so these must
    // stand in value order from 0.
    for (const TowerPlan& tower : plan.towers) {
        objects += fmt::format(
            R"(, {{"template": "templates/tower_{}.json", "position": [{}, 0, {}], "components": [
                 {{"type": "HumanGeneratorSerialized", "side": "{}", "maxHeight": {}, "nHumans": {}}}]}})",
            tower.rings, tower.place.x, tower.place.y,
            NamesOf(tower.side)[static_cast<std::size_t>(tower.side)].name, tower.layers,
            tower.humans);
    }
    for (const Vec2& gate : plan.gates) {
        objects += fmt::format(R"(, {{"template": "templates/gate.json", "position": [{}, 0, {}],
                                   "components": [{{"type": "MultiplicationSerialized", "multiplier": 3}}]}})",
                               gate.x, gate.y);
    }
    return R"({"objects": [)" + objects + "]}";
}

} // namespace

GameTest::GameTest(const std::filesystem::path& assets) : EngineTest(Assets::Temporary) {
    std::filesystem::copy(assets, tempAssets.Path(), std::filesystem::copy_options::recursive);
    AssetStore::Current().LoadLayers();
    Vemor::VemorEcsEngineIntegration::RegisterComponentTypes(runtime.Components());
    VemorGame::RegisterComponentTypes(runtime.Components());
    ForgetProcessState();
}

GameTest::~GameTest() {
    ForgetProcessState();
}

void GameTest::ForgetProcessState() {
    DataManager::Unload();
    Game::CustomSceneManager::currentLevel = -1;
    Game::CustomSceneManager::randomLevels.clear();
}

void GameTest::Boot() {
    ForgetProcessState();
    const bool booted = SceneLoader::Current().LoadNow("scenes/boot.json");
    if (booted) {
        FinishLoading();
    }
    // Before anything that the refused file leads to, so that the first failure names it.
    if (!refusalExpected) {
        // FAIL returns from Boot, so the logged lines are reported instead of the bare assertion
        // below.
        if (const std::vector<std::string> errors = log.TakeErrors(); !errors.empty()) {
            FAIL() << fmt::format("{}", fmt::join(errors, "\n"));
        }
    }
    ASSERT_TRUE(booted);
}

void GameTest::Start(const LevelPlan& plan, int levelNo) {
    tempAssets.Write("scenes/planned.json", SceneText(plan));
    WriteLevelList({"scenes/planned.json"});
    // The number has to be saved before Boot, which unloads the data and would drop what is merely
    // in memory. For 0 nothing is saved.
    if (levelNo != 0) {
        Game::CustomSceneManager::SetLastUnlockedLevel(levelNo);
        DataManager::Save();
    }
    Boot();
}

void GameTest::WriteLevelList(const std::vector<std::string>& scenePaths) {
    // The separator closes one entry and opens the next: "a" and "b" become {"scenePath": "a"},
    // {"scenePath": "b"}.
    tempAssets.Write("resources/DefLevelList.json",
                     fmt::format(R"({{"levels": [{{"scenePath": "{}"}}]}})",
                                 fmt::join(scenePaths, R"("}, {"scenePath": ")")));
}

void GameTest::FinishLoading() {
    ASSERT_TRUE(
        RunUntil([&] { return !scene.FindFirst<Game::CustomSceneManager::SceneLoaderMono>(); }));
}

bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // A condition that already holds costs no frame. It is asked again after the loop, so that one
    // met by the last frame counts, and it should therefore have no side effects.
    for (float passed = 0.0f; passed < seconds && !condition(); passed += Runtime::SteadyDelta) {
        RunFrames();
    }
    return condition();
}

HumanGeneratorComp& GameTest::Tower(int index) const {
    return EntitiesWith<HumanGeneratorComp>().at(index).GetComponent<HumanGeneratorComp>();
}

Vec2 GameTest::OnScreen(Vec2 place) {
    return Camera::Main()->WorldToScreenPoint({place.x, 0.0f, place.y});
}

Vec2 GameTest::PlaceOf(int tower) const {
    return {Tower(tower).pos.x, Tower(tower).pos.z};
}

void GameTest::PressAt(Vec2 place) {
    pointerPlace = place;
    PointerDown(OnScreen(place));
    RunFrames();
}

void GameTest::DragTo(Vec2 place) {
    constexpr float StepLength = 0.25f;
    // The comparison is exact, so the loop relies on the last step landing on the place itself. A
    // way of 1 unit takes 4 steps; a drag to the present place takes none.
    while (pointerPlace != place) {
        pointerPlace = MoveTowards(Vec3(pointerPlace, 0.0f), Vec3(place, 0.0f), StepLength);
        PointerMove(OnScreen(pointerPlace));
        RunFrames();
    }
}

void GameTest::Release() {
    PointerUp(OnScreen(pointerPlace));
    RunFrames();
}

void GameTest::DrawBridge(int fromTower, int toTower) {
    PressAt(PlaceOf(fromTower));
    DragTo(PlaceOf(toTower));
    Release();
}

Ref<Object> GameTest::Find(std::string_view name) const {
    Ref<Object> youngest;
    // Later matches replace earlier ones, so the last in the scene's order is returned.
    for (Ref<Component> component : scene.FindAll<Component>()) {
        if (component->Owner().Name() == name) {
            youngest = component->Owner();
        }
    }
    return youngest;
}

void GameTest::ClickOn(std::string_view objectName) {
    Click(Find(objectName)->GetComponent<RectTransform>()->ScreenCenter());
}

int GameTest::TimesLogged(std::string_view line) const {
    return static_cast<int>(std::ranges::count(log.infos, line));
}

} // namespace VemorGame
