#include "bridge/binding/game_object_entity.h"

#include "bridge/authoring/destroy_serialized.h"
#include "bridge/binding/game_object_entity_extensions.h"
#include "bridge/level_fixture.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

struct GameObjectEntityTest : LevelFixture {
    GameObjectEntityTest() { StartLevel(); }
};

TEST_F(GameObjectEntityTest, ConvertsTheRootsOwnAuthoringComponentsThatAreSwitchedOnInOrder) {
    Object& prefab = MakeTemplate();
    prefab.AddComponent<DestroyLaterSerialized>()->lifeTime = 1.0f;
    prefab.AddComponent<DestroyLaterSerialized>()->lifeTime = 2.0f;
    prefab.AddComponent<DestroyEffectSerialized>()->add = false;
    prefab.AddComponent<DestroyOutOfScreenSerialized>()->SetEnabled(false);
    MakeTemplate("Child", prefab.GetTransform()).AddComponent<DestroyOutOfScreenSerialized>();

    const Entity entity =
        GameObjectEntity::CreateEntity(*world, prefab, {1, 2, 3}, Euler(0, 90, 0));

    EXPECT_EQ(entity.GetComponent<DestroyLaterComp>().lifeTime, 2.0f);
    EXPECT_FALSE(entity.HasComponent<DestroyEffectComp>());
    EXPECT_FALSE(entity.HasComponent<DestroyOutOfScreenComp>());
    EXPECT_THAT(ViewOf(entity)->TransformPoint(Axis::Forward), IsNear(Vec3(2, 2, 3)));
    EXPECT_EQ(ViewOf(entity)->Owner().GetComponent<GameObjectEntity>()->entity, entity);
}

TEST_F(GameObjectEntityTest, ConvertsTheActivePartOfAHierarchyAndReturnsItsFirstEntity) {
    Object& prefab = scene.CreateDraft("Root without a binding");
    MakeTemplate("Hidden", prefab.GetTransform()).SetActive(false);
    MakeTemplate("Grandchild", MakeTemplate("Child", prefab.GetTransform()).GetTransform());
    const auto& views = world->GetFilter<Filter<TransformComp>>();

    const Entity first = GameObjectEntity::CreateEntityRecursive(*world, prefab);

    EXPECT_EQ(ViewOf(first)->Owner().Name(), "Child");
    ASSERT_EQ(views.NumberOfEntities(), 2);
    EXPECT_EQ(views.Get1(1).transform->Owner().Name(), "Grandchild");
}

TEST_F(GameObjectEntityTest, RefusesATemplateWithoutABindingAndTooFewHandles) {
    const Template bare = scene.CreateDraft("Bare");
    EXPECT_THROW(GameObjectEntity::CreateEntity(*world, bare), NullReferenceError);
    EXPECT_THROW(GameObjectEntity::CreateEntityPooled(*world, bare), NullReferenceError);
    EXPECT_THROW(GameObjectEntity::CreateEntityRecursive(*world, bare), IndexError);

    const auto bindings = scene.Instantiate(MakeTemplate())->GetComponents<GameObjectEntity>();
    EXPECT_THROW(GameObjectEntity::CreateEntityRecursive(*world, bindings, {}), IndexError);
}

TEST_F(GameObjectEntityTest, TheViewEndsWithItsComponentUnlessItIsUnbound) {
    const Entity stripped = Spawn();
    const Entity unbound = GameObjectEntity::CreateEntityPooled(*world, MakeTemplate());
    const Ref<Object> strippedView = ViewOf(stripped)->Owner();
    const Ref<Object> unboundView = ViewOf(unbound)->Owner();

    stripped.RemoveComponent<TransformComp>();
    GameObjectEntityExtensions::Unbind(unbound);
    RunTicks();

    EXPECT_TRUE(stripped.IsAlive());
    EXPECT_FALSE(strippedView);
    EXPECT_FALSE(unbound.IsAlive());
    EXPECT_TRUE(unboundView->IsActive());
    EXPECT_FALSE(unboundView->GetComponent<GameObjectEntity>());
}

TEST_F(GameObjectEntityTest, TwoEntitiesMayShareAnObjectWhichEndsWithEither) {
    const Entity first = Spawn();
    const Entity second = GameObjectEntityExtensions::BindToEntity(ViewOf(first)->Owner(), *world);
    EXPECT_EQ(ViewOf(first), ViewOf(second));

    second.Destroy();
    RunTicks();

    EXPECT_FALSE(ViewOf(first));
    EXPECT_NO_THROW(first.Destroy());
}

} // namespace

} // namespace Vemor::VemorEcsEngineIntegration
