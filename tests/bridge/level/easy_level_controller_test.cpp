#include "bridge/level/easy_level_controller.h"

#include "bridge/binding/serialized_component.h"
#include "bridge/level_fixture.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

struct FriendComp {
    Entity other;
};

struct FriendSerialized final : SerializedComponent {
    Ref<GameObjectEntity> other;

    void AddComponent(Entity entity, World&) override {
        entity.AddComponent<FriendComp>().other = other->entity;
    }
};

struct TracingSystem final : System {
    Injected<std::string> trace{this};
    Injected<Filter<TransformComp>> views{this};

    void Note(const char* call) {
        *trace += call + std::to_string(views->NumberOfEntities()) + " ";
    }

    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
};

struct TracingLevel final : EasyLevelController {
    std::string trace;

    void OnInject() override {
        trace += "inject ";
        systemManager.Inject(trace);
    }
    void AddSystems() override {
        trace += "add ";
        systemManager.AddSystem<LevelLoadingSystem>(0);
        systemManager.AddSystem<TracingSystem>(0);
    }
};

using EasyLevelControllerTest = LevelFixture;

TEST_F(EasyLevelControllerTest, RunsItsSystemsFromTheEngineAndEndsTheViewsLast) {
    const Ref<Object> view = scene.Instantiate(MakeTemplate());
    TracingLevel& level = *scene.CreateObject()->AddComponent<TracingLevel>();

    runtime.RunFrame(Time::FixedStep);
    scene.DestroyNow(level.Owner());
    EXPECT_EQ(level.trace, "add inject awake1 start1 fixed1 update1 late1 destroy1 ");

    RunTicks();
    EXPECT_FALSE(view);
}

TEST_F(EasyLevelControllerTest, HandsOutEveryHandleBeforeConvertingAndSkipsInactiveObjects) {
    const auto place = [&] { return scene.CreateObject()->AddComponent<GameObjectEntity>(); };
    const auto early = place();
    const auto hidden = place();
    const auto late = place();
    hidden->Owner().SetActive(false);
    early->Owner().AddComponent<FriendSerialized>()->other = late;

    StartLevel();

    EXPECT_TRUE(hidden->entity.IsNull());
    const Entity seen = early->entity.GetComponent<FriendComp>().other;
    ASSERT_TRUE(seen.IsAlive());
    EXPECT_EQ(ViewOf(seen).Get(), &late->GetTransform());
}

TEST_F(EasyLevelControllerTest, AFailedConversionIsLoggedAndLeavesTheRestUnconverted) {
    scene.Instantiate(MakeTemplate())->AddComponent<FriendSerialized>();
    const auto next = scene.CreateObject()->AddComponent<GameObjectEntity>();

    StartLevel();
    RunTicks();

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("GameObjectEntity")));
    EXPECT_FALSE(next->entity.HasComponent<TransformComp>());
}

} // namespace

} // namespace Vemor::VemorEcsEngineIntegration
