#include "bridge/systems/destroy_system.h"

#include "bridge/authoring/destroy_serialized.h"
#include "bridge/level_fixture.h"
#include "engine/render/camera.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

struct DestroySystemTest : LevelFixture {
    DestroySystemTest() { StartLevel<DestroySystem>(); }
};

TEST_F(DestroySystemTest, DestroysAtOnceOrInTheFrameAfterTheLifetime) {
    const Entity now = world->NewEntity();
    const Entity later = world->NewEntity();
    now.AddComponent<DestroyComp>();
    later.AddComponent<DestroyLaterComp>().lifeTime = 2 * Tick;

    RunTicks();
    EXPECT_FALSE(now.IsAlive());
    RunTicks();
    EXPECT_TRUE(later.IsAlive());
    RunTicks();
    EXPECT_FALSE(later.IsAlive());
}

TEST_F(DestroySystemTest, LeavesAnEffectThatReturnsToItsPoolAfterItsLifetime) {
    Object& spark = MakeTemplate("Spark");
    spark.AddComponent<DestroyLaterSerialized>(); // would end it at once, if it were converted
    Object& bomb = MakeTemplate("Bomb");
    bomb.GetTransform().SetLocalScale(Vec3(2.0f));
    DestroyEffectSerialized& authored = *bomb.AddComponent<DestroyEffectSerialized>();
    authored.effectView = spark;
    authored.effectLifeTime = 4 * Tick;
    authored.effectLocalPos = Axis::Forward;
    authored.effectLocalRotation = {90, 0, 0};
    const auto spawnBomb = [&] {
        return GameObjectEntity::CreateEntity(*world, bomb, {5, 0, 0}, Euler(0, 90, 0));
    };

    spawnBomb().AddComponent<DestroyComp>();
    RunTicks();
    ASSERT_EQ(scene.FindAll<GameObjectEntity>().size(), 1u);
    const Ref<Object> effect = scene.FindFirst<GameObjectEntity>()->Owner();
    EXPECT_THAT(effect->GetTransform().Position(), IsNear(Vec3(7, 0, 0)));
    EXPECT_THAT(effect->GetTransform().Rotation(), IsNear(Euler(90, 90, 0)));

    RunTicks(3);
    EXPECT_TRUE(effect->IsActive());
    RunTicks();
    EXPECT_FALSE(effect->IsActive());

    const Entity fused = spawnBomb();
    fused.AddComponent<DestroyLaterComp>().lifeTime = Tick;
    RunTicks();
    EXPECT_FALSE(effect->IsActive());
    RunTicks();
    EXPECT_TRUE(effect->IsActive());
    EXPECT_FALSE(fused.IsAlive());
}

TEST_F(DestroySystemTest, AnEffectWithoutALifetimeIsShownInTheFrameThatMakesIt) {
    Object& spark = MakeTemplate("Spark");
    Object& bomb = MakeTemplate("Bomb");
    bomb.AddComponent<DestroyEffectSerialized>()->effectView = spark;
    const std::pair<const char*, std::function<void(Entity)>> ends[] = {
        {"at once", [](Entity entity) { entity.AddComponent<DestroyComp>(); }},
        {"after no time", [](Entity entity) { entity.AddComponent<DestroyLaterComp>(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        end(GameObjectEntity::CreateEntity(*world, bomb));
        RunTicks();
        const Ref<GameObjectEntity> effect = scene.FindFirst<GameObjectEntity>();
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->Owner().Name(), "Spark");
        RunTicks();
        EXPECT_FALSE(effect->Owner().IsActive());
    }
}

TEST_F(DestroySystemTest, DestroysWhatIsWhollyOutOfViewOnceThereIsACamera) {
    const auto spawnBehindCamera = [&](float size) {
        const Entity entity = Spawn({0, 0, -5});
        entity.AddComponent<DestroyOutOfScreenComp>().boundSize = Vec3(size);
        return entity;
    };
    const Entity outside = spawnBehindCamera(9.0f);
    const Entity reachingIn = spawnBehindCamera(14.0f);

    RunTicks();
    EXPECT_TRUE(outside.IsAlive());

    scene.CreateObject()->AddComponent<Camera>();
    RunTicks();
    EXPECT_FALSE(outside.IsAlive());
    EXPECT_TRUE(reachingIn.IsAlive());
}

TEST_F(DestroySystemTest, AnEntityWhoseViewWentAheadOfItHoldsUpNoOtherDestruction) {
    scene.CreateObject()->AddComponent<Camera>();
    Object& bomb = MakeTemplate("Bomb");
    bomb.AddComponent<DestroyEffectSerialized>()->effectView = MakeTemplate("Spark");
    const Entity watched = Spawn();
    watched.AddComponent<DestroyOutOfScreenComp>();
    const Entity fused = GameObjectEntity::CreateEntity(*world, bomb);
    fused.AddComponent<DestroyComp>();
    for (const Entity viewless : {watched, fused}) {
        scene.DestroyNow(ViewOf(viewless)->Owner());
    }
    const Entity outside = Spawn({0, 0, -5});
    outside.AddComponent<DestroyOutOfScreenComp>().boundSize = Vec3(1.0f);
    const Entity doomed = Spawn();
    doomed.AddComponent<DestroyComp>();

    RunTicks();

    EXPECT_TRUE(watched.IsAlive()); // nothing tells where it is
    EXPECT_FALSE(outside.IsAlive());
    EXPECT_FALSE(doomed.IsAlive());
    EXPECT_FALSE(fused.IsAlive());
    EXPECT_THAT(scene.FindAll<GameObjectEntity>(), IsEmpty()); // and no effect without a place
}

} // namespace

} // namespace Vemor::VemorEcsEngineIntegration
