#include "bridge/components/animator_comp.h"
#include "bridge/components/collision_comps.h"
#include "bridge/components/destroy_comps.h"
#include "bridge/components/ik_listener_mono.h"
#include "bridge/components/ragdoll_comp.h"
#include "bridge/components/rigidbody_comp.h"
#include "bridge/level_fixture.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

struct AuthoringTest : LevelFixture {
    AuthoringTest() { StartLevel(); }

    Template Load(std::string_view json) {
        tempAssets.Write("Thing.json", json);
        return AssetStore::Current().LoadTemplate("Thing.json");
    }

    /// An animated object whose entity hears the animator's inverse-kinematics pass.
    Template LoadIkListener() {
        return Load(R"({"components": [
            {"type": "GameObjectEntity"}, {"type": "AnimatorSerialized", "listenIk": true},
            {"type": "Animator", "states": {"states": [{"name": "Still"}]}}]})");
    }
};

TEST_F(AuthoringTest, EmptyReferencesAreFilledFromTheChildren) {
    const Entity entity = GameObjectEntity::CreateEntity(*world, Load(R"({
        "components": [
            {"type": "GameObjectEntity"}, {"type": "AnimatorSerialized"},
            {"type": "CollisionListenerSerialized"}, {"type": "RagdollSerialized"},
            {"type": "RigidBodySerialized"},
            {"type": "DestroyOutOfScreenSerialized", "boundSize": [1, 2, 3]}],
        "children": [{"name": "Body", "components": [
            {"type": "Animator", "states": {"states": [{"name": "Still"}]}},
            {"type": "RigidBody"}, {"type": "RagdollMono"}]}]})"));

    const Object& body = ViewOf(entity)->Find("Body")->Owner();
    EXPECT_EQ(&entity.GetComponent<AnimatorComp>().animator->Owner(), &body);
    EXPECT_FALSE(entity.GetComponent<AnimatorComp>().ikListener);
    EXPECT_EQ(&entity.GetComponent<CollisionListenerComp>().listenerMono->Owner(), &body);
    EXPECT_TRUE(entity.GetComponent<RagdollComp>().ragdollMono);
    EXPECT_FALSE(entity.GetComponent<RigidbodyComp>().engineRigidbody); // never a child's
    EXPECT_EQ(entity.GetComponent<DestroyOutOfScreenComp>().boundSize, Vec3(1, 2, 3));
}

TEST_F(AuthoringTest, AMissingAnimatorOrBodyIsRefusedAtLoad) {
    const struct {
        std::string_view component, error;
    } cases[]{
        {"AnimatorSerialized", "components[1].animator: must not be null, as play follows it"},
        {"CollisionListenerSerialized",
         "components[1].rigidBody: must not be null, as play follows it"},
    };

    for (const auto& [component, error] : cases) {
        SCOPED_TRACE(component);
        const std::string path = std::string(component) + ".json";
        tempAssets.Write(path, R"({"components": [{"type": "GameObjectEntity"}, {"type": ")" +
                                   std::string(component) + R"("}]})");
        EXPECT_THAT([&] { AssetStore::Current().LoadTemplate(path); },
                    testing::ThrowsMessage<Engine::AssetError>(
                        testing::StrEq(path + ": " + std::string(error))));
    }
}

TEST_F(AuthoringTest, IkCallbacksRunInOrderAndDoNotOutlastTheirEntity) {
    const Template prefab = LoadIkListener();
    const Entity entity = GameObjectEntity::CreateEntityPooled(*world, prefab);
    std::string trace;
    entity.GetComponent<AnimatorComp>().ikListener->listeners = {
        [&](int) { trace += "a"; }, nullptr, [&](int layer) { trace += std::to_string(layer); }};

    RunTicks();
    entity.Destroy();
    GameObjectEntity::CreateEntityPooled(*world, prefab);
    RunTicks();

    EXPECT_EQ(trace, "a0");
    EXPECT_EQ(scene.FindAll<IKListenerMono>().size(), 1u);
}

TEST_F(AuthoringTest, AnEntityThatGivesUpItsViewButLivesOnHasNoMoreIkCallbacks) {
    const Template prefab = LoadIkListener();
    const Entity first = GameObjectEntity::CreateEntityPooled(*world, prefab);
    std::string trace;
    first.GetComponent<AnimatorComp>().ikListener->listeners = {[&](int) { trace += "old "; }};

    first.RemoveComponent<TransformComp>();
    const Entity second = GameObjectEntity::CreateEntityPooled(*world, prefab);
    second.GetComponent<AnimatorComp>().ikListener->listeners = {[&](int) { trace += "new "; }};
    RunTicks();

    EXPECT_EQ(trace, "new ");
    EXPECT_FALSE(first.GetComponent<AnimatorComp>().ikListener);
    EXPECT_EQ(scene.FindAll<IKListenerMono>().size(), 1u);
}

} // namespace

} // namespace Vemor::VemorEcsEngineIntegration
