#include "bridge/level_fixture.h"
#include "engine/assets/scene_loader.h"
#include "tween/component_types.h"

namespace Vemor::Tween {
namespace {

struct TweenTestControllerTest : LevelFixture {
    TweenTestControllerTest() : LevelFixture(Assets::Project) {
        Vemor::Tween::RegisterComponentTypes(runtime.Components());
    }

    void RunUntil(double seconds) {
        while (Time::Elapsed() < seconds) {
            RunTicks();
        }
    }
};

TEST_F(TweenTestControllerTest, EveryTravellerOfTheDemoPlaysItsWholeTour) {
    ASSERT_TRUE(SceneLoader::Current().LoadNow("scenes/demos/tweens.json"));
    std::vector<std::pair<Ref<Transform>, Vec3>> starts;
    Ref<Transform> swinging;
    for (Ref<GameObjectEntity> binding : scene.FindAll<GameObjectEntity>()) {
        if (Transform& view = binding->GetTransform(); view.Owner().Name() == "Traveller") {
            starts.emplace_back(view, view.Position());
        } else {
            swinging = view;
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    const Vec3 rest = swinging->LocalPosition();

    RunUntil(0.125);
    EXPECT_NEAR(Angle(swinging->LocalRotation(), NoRotation), 42.8f, 0.1f); // its first swing
    RunUntil(0.25);
    EXPECT_THAT(swinging->LocalPosition(), IsNear(rest + Axis::Up));

    RunUntil(2.0);
    for (const auto& [view, start] : starts) {
        EXPECT_THAT(view->Position(), IsNear(start + Vec3(-5, 5, 0)));
    }
    EXPECT_THAT(log.infos, testing::Each("Movement Complete"));

    RunUntil(5.0);
    for (const auto& [view, start] : starts) {
        EXPECT_THAT(view->Position(), IsNear(Vec3(0.0f)));
        EXPECT_THAT(view->Up(), IsNear(-Axis::Up));
        EXPECT_THAT(view->LocalScale(), IsNear(Vec3(1.0f)));
    }
    for (const char* line : {"Movement Complete", "Start Jump", "Shake Start"}) {
        EXPECT_THAT(log.infos, testing::Contains(line).Times(3));
    }
    EXPECT_EQ(swinging->Owner().GetComponents<GameObjectEntity>().size(), 1u); // one was unbound
}

} // namespace

} // namespace Vemor::Tween
