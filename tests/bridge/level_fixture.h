#pragma once

#include "bridge/binding/game_object_entity.h"
#include "bridge/component_types.h"
#include "bridge/level/easy_level_controller.h"
#include "bridge/level/level_loading_system.h"
#include "engine/core/frame_time.h"
#include "lib/component_types.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace Vemor::VemorEcsEngineIntegration {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::IsNear;

/// A level that converts the scene and then runs the given systems.
template <class... SystemTypes>
class LevelOf final : public EasyLevelController {
    void OnInject() override {}
    void AddSystems() override {
        systemManager.AddSystem<LevelLoadingSystem>(0);
        (systemManager.AddSystem<SystemTypes>(0), ...);
    }
};

/// The engine with the library's and the bridge's types, and shortcuts for making a level in it.
class LevelFixture : public Testing::EngineTest {
protected:
    /// Seconds. Sums of it are exact, so a clock can land on a step's very end.
    static constexpr float Tick = 0.0625f;

    explicit LevelFixture(Assets assets = Assets::Temporary) : EngineTest(assets) {
        ::VemorLib::RegisterComponentTypes(runtime.Components());
        VemorEcsEngineIntegration::RegisterComponentTypes(runtime.Components());
    }

    template <class... SystemTypes>
    void StartLevel() {
        world = scene.CreateObject("Level")->AddComponent<LevelOf<SystemTypes...>>()->gameWorld;
    }

    void RunTicks(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime.RunFrame(Tick);
        }
    }

    /// A template with just a binding.
    Object& MakeTemplate(std::string name = "Thing", Ref<Transform> parent = nullptr) {
        Object& draft = scene.CreateDraft(std::move(name), parent);
        draft.AddComponent<GameObjectEntity>();
        return draft;
    }

    Entity Spawn(const Vec3& position = {}) {
        const Entity entity = GameObjectEntity::CreateEntity(*world);
        ViewOf(entity)->SetPosition(position);
        return entity;
    }

    static Ref<Transform> ViewOf(Entity entity) {
        return entity.GetComponent<TransformComp>().transform;
    }

    Ref<World> world;
};

} // namespace Vemor::VemorEcsEngineIntegration
