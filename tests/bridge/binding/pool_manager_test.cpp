#include "bridge/binding/pool_manager.h"

#include "bridge/authoring/destroy_serialized.h"
#include "bridge/level_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

struct PoolManagerTest : LevelFixture {
    Object& prefab = MakeTemplate("Spark");

    Entity Take() { return GameObjectEntity::CreateEntityPooled(*world, prefab); }
};

TEST_F(PoolManagerTest, ReusesViewsLastInFirstOutAndConvertsThemAnew) {
    prefab.AddComponent<DestroyLaterSerialized>()->lifeTime = 3.0f;
    StartLevel();
    const Entity first = Take();
    const Entity second = Take();
    const Ref<Transform> firstView = ViewOf(first);
    const Ref<Transform> secondView = ViewOf(second);

    first.Destroy();
    second.Destroy();
    RunTicks();
    EXPECT_FALSE(secondView->Owner().IsActive());
    EXPECT_TRUE(secondView->Owner().GetComponent<GameObjectEntity>()->entity.IsNull());

    const Entity again =
        GameObjectEntity::CreateEntityPooled(*world, prefab, {1, 2, 3}, NoRotation);
    EXPECT_EQ(ViewOf(again), secondView);
    EXPECT_TRUE(secondView->Owner().IsActive());
    EXPECT_EQ(secondView->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(again.GetComponent<DestroyLaterComp>().lifeTime, 3.0f);
    EXPECT_EQ(ViewOf(Take()), firstView);
}

TEST_F(PoolManagerTest, KeepsAPoolPerTemplateWithACanvasForUi) {
    Object& namesake = MakeTemplate("Spark");
    namesake.AddComponent<RectTransform>();

    Object& plain = PoolManager::GetPool(prefab).GetView().GetTransform().Parent()->Owner();
    Object& ui = PoolManager::GetPool(namesake).GetView().GetTransform().Parent()->Owner();

    EXPECT_EQ(plain.Name(), "POOL - Spark");
    EXPECT_FALSE(plain.GetComponent<Canvas>());
    Resize({3840, 2160});
    RunTicks();
    EXPECT_FLOAT_EQ(ui.GetComponent<Canvas>()->PixelsPerUnit(), 2.0f);
    Resize({1080, 1920});
    RunTicks();
    EXPECT_FLOAT_EQ(ui.GetComponent<Canvas>()->PixelsPerUnit(), 1.0f);
}

TEST_F(PoolManagerTest, PassesOverAViewThatWasDestroyedWhileItWaited) {
    StartLevel();
    const Entity entity = Take();
    const Ref<Object> view = ViewOf(entity)->Owner();
    entity.Destroy();
    scene.DestroyNow(view);

    EXPECT_TRUE(ViewOf(Take())->Owner().IsActive());
}

TEST_F(PoolManagerTest, DestroysAViewWhosePoolIsGone) {
    StartLevel();
    const Entity entity = Take();
    const Ref<Transform> view = ViewOf(entity);
    scene.DestroyNow(scene.FindFirst<PoolManager>()->Owner());
    RunTicks();

    entity.Destroy();
    RunTicks();

    EXPECT_FALSE(view);
}

TEST_F(PoolManagerTest, ASceneUnloadsWithViewsInUseWhicheverOfManagerAndLevelGoesFirst) {
    for (const bool managerFirst : {true, false}) {
        if (managerFirst) {
            PoolManager::GetPool(prefab);
        }
        StartLevel();
        const Entity inUse = Take();
        const Ref<Transform> view = ViewOf(inUse);
        const Ref<GameObjectEntityPool> pool = PoolManager::GetPool(prefab);
        Take().Destroy();

        scene.Unload();
        RunTicks();

        EXPECT_FALSE(inUse.IsAlive());
        EXPECT_FALSE(view);
        EXPECT_FALSE(pool);
        EXPECT_THAT(scene.Roots(), IsEmpty());
    }
}

} // namespace

} // namespace Vemor::VemorEcsEngineIntegration
