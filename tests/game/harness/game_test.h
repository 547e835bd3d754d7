#pragma once

#include "bridge/binding/game_object_entity.h"
#include "game/components/human_generator_comp.h"
#include "support/engine_test.h"

#include <functional>

namespace VemorGame {

using Side = HumanInfo::Type;

struct TowerPlan {
    Side side = Side::Player;
    Vec2 place{}; // x and z
    int humans = 0;
    int rings = 1; // one ring holds 6 humans, two 18, three 36
    int layers = 1;
};

/// A level for one test, made of the shipped templates.
struct LevelPlan {
    std::vector<TowerPlan> towers;
    std::vector<Vec2> gates;     // each x3
    float aiInterval = 10000.0f; // seconds; by default the opponent never moves
    int forceToAttackTurn = 2;
};

/// The entities with a view that have a T, oldest first.
template <class T>
std::vector<Entity> EntitiesWith() {
    std::vector<Entity> found;
    for (Ref<GameObjectEntity> binding : Scene::Current().FindAll<GameObjectEntity>()) {
        if (binding->entity.IsAlive() && binding->entity.HasComponent<T>()) {
            found.push_back(binding->entity);
        }
    }
    return found;
}

/// The real game on a copy of the shipped assets, played through the pointer.
class GameTest : public Testing::EngineTest {
protected:
    /// Plays a copy of the assets of that folder.
    explicit GameTest(const std::filesystem::path& assets = FindAssetFolder());
    ~GameTest() override;

    /// Starts as the program does, from whatever is saved, and waits for the level. An error on the
    /// way, as a load's refusal, fails the test at once with its line, unless `refusalExpected`.
    void Boot();
    /// Boots into `plan` as the level of that number. It is every level of the list.
    void Start(const LevelPlan& plan, int levelNo = 0);
    void WriteLevelList(const std::vector<std::string>& scenePaths);
    /// Runs until the loading popup has gone.
    void FinishLoading();

    bool refusalExpected = false; // the test takes the errors of Boot itself

    /// False if the condition still does not hold after that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    template <class T>
    int CountOf() const {
        return Count(EntitiesWith<T>());
    }

    /// In the order of the level's file.
    HumanGeneratorComp& Tower(int index) const;

    /// A point on the ground, given by x and z, in screen pixels.
    static Vec2 OnScreen(Vec2 place);
    Vec2 PlaceOf(int tower) const;

    // One frame for the press, one for each quarter unit of the way, and one for the release.
    void PressAt(Vec2 place);
    void DragTo(Vec2 place);
    void Release();
    void DrawBridge(int fromTower, int toTower);

    /// The youngest active object of that name, or null.
    Ref<Object> Find(std::string_view name) const;
    void ClickOn(std::string_view objectName);

    int TimesLogged(std::string_view line) const;

private:
    static void ForgetProcessState();

    Vec2 pointerPlace{};
};

} // namespace VemorGame
