#include "bridge/authoring/physics_serialized.h"
#include "bridge/binding/game_object_entity_extensions.h"
#include "bridge/level_fixture.h"
#include "bridge/systems/collision_system.h"
#include "bridge/systems/trigger_system.h"
#include "engine/physics/collider.h"

namespace Vemor::VemorEcsEngineIntegration {
namespace {

struct ListenerEventsTest : LevelFixture {
    static constexpr Vec3 FarAway{50, 0, 0};

    ListenerEventsTest() { StartLevel<CollisionSystem, TriggerSystem>(); }

    static Object& WithTrigger(Object& object) {
        object.AddComponent<BoxCollider>()->SetTrigger(true);
        return object;
    }

    static Object& WithKinematicBody(Object& object) {
        object.AddComponent<RigidBody>()->SetKinematic(true);
        return object;
    }

    Object& AddChild(Object& parent) { return scene.CreateDraft("Part", parent.GetTransform()); }

    Ref<Collider> AddVisitor() {
        return WithKinematicBody(*scene.CreateObject("Visitor")).AddComponent<SphereCollider>();
    }

    template <class Event>
    static std::vector<Ref<Collider>> Reported(Entity entity) {
        return entity.HasComponent<Event>() ? entity.GetComponent<Event>().colliders
                                            : std::vector<Ref<Collider>>{};
    }
};

TEST_F(ListenerEventsTest, EachEntryAndExitIsReportedOnceWhereverTheTriggerSits) {
    const auto withSpareTrigger = [](Object& object) {
        WithTrigger(object).GetComponent<Collider>()->center = -FarAway;
        return std::ref(object);
    };
    const std::pair<const char*, std::function<void(Object&)>> layouts[] = {
        {"on the object", [&](Object& gate) { WithTrigger(gate); }},
        {"on a child", [&](Object& gate) { WithTrigger(AddChild(gate)); }},
        {"beside another", [&](Object& gate) { WithTrigger(withSpareTrigger(AddChild(gate))); }},
        {"below a body", [&](Object& gate) { WithTrigger(AddChild(WithKinematicBody(gate))); }},
        {"below a child's body",
         [&](Object& gate) {
             WithTrigger(AddChild(WithKinematicBody(withSpareTrigger(AddChild(gate)))));
         }},
    };
    for (const auto& [name, build] : layouts) {
        SCOPED_TRACE(name);
        Object& prefab = MakeTemplate("Gate");
        prefab.AddComponent<TriggerSerialized>();
        build(prefab);
        const Entity gate = GameObjectEntity::CreateEntity(*world, prefab);
        const Ref<Collider> first = AddVisitor();
        const Ref<Collider> second = AddVisitor();

        RunTicks();
        EXPECT_THAT(Reported<TriggerEnteredEventComp>(gate), ElementsAre(first, second));
        EXPECT_FALSE(gate.HasComponent<TriggerExitEventComp>());

        second->GetTransform().SetPosition(FarAway);
        RunTicks();
        EXPECT_FALSE(gate.HasComponent<TriggerEnteredEventComp>());
        EXPECT_THAT(Reported<TriggerExitEventComp>(gate), ElementsAre(second));

        scene.Destroy(first->Owner());
        RunTicks(2);
        EXPECT_THAT(Reported<TriggerExitEventComp>(gate), ElementsAre(first));
        RunTicks();
        EXPECT_FALSE(gate.HasComponent<TriggerExitEventComp>());
        gate.Destroy();
        RunTicks();
    }
}

TEST_F(ListenerEventsTest, APooledViewHasOneSetOfListenersHoweverOftenItIsConverted) {
    Object& prefab = MakeTemplate("Gate");
    prefab.AddComponent<TriggerSerialized>();
    WithTrigger(AddChild(prefab));
    AddChild(prefab).AddComponent<BoxCollider>()->center = FarAway; // solid, so not listened to

    Entity gate = GameObjectEntity::CreateEntityPooled(*world, prefab);
    for (const int ticksInPool : {1, 0}) {
        gate.Destroy();
        RunTicks(ticksInPool);
        gate = GameObjectEntity::CreateEntityPooled(*world, prefab);
    }
    const Ref<Collider> visitor = AddVisitor();
    RunTicks();

    EXPECT_THAT(Reported<TriggerEnteredEventComp>(gate), ElementsAre(visitor));
    EXPECT_EQ(scene.FindAll<TriggerMono>().size(), 1u);
    EXPECT_EQ(scene.FindAll<TriggerChildMono>().size(), 1u);
}

TEST_F(ListenerEventsTest, AViewGivenBackByALiveEntityTakesThatEntitysListenersAlong) {
    Object& prefab = MakeTemplate("Gate");
    prefab.AddComponent<TriggerSerialized>();
    WithTrigger(AddChild(prefab));
    Object& hull = WithKinematicBody(AddChild(prefab));
    hull.AddComponent<BoxCollider>()->center = FarAway;
    prefab.AddComponent<CollisionListenerSerialized>()->rigidBody = hull.GetComponent<RigidBody>();

    const Entity first = GameObjectEntity::CreateEntityPooled(*world, prefab);
    const Ref<Transform> view = ViewOf(first);
    first.RemoveComponent<TransformComp>();
    const Entity second = GameObjectEntity::CreateEntityPooled(*world, prefab);
    ASSERT_EQ(ViewOf(second), view);
    const Ref<Collider> visitor = AddVisitor();
    RunTicks();

    EXPECT_THAT(Reported<TriggerEnteredEventComp>(second), ElementsAre(visitor));
    EXPECT_FALSE(first.HasComponent<TriggerEnteredEventComp>());
    EXPECT_FALSE(first.GetComponent<TriggerComp>().triggerMono);
    EXPECT_FALSE(first.GetComponent<CollisionListenerComp>().listenerMono);
    EXPECT_EQ(scene.FindAll<TriggerMono>().size(), 1u);
    EXPECT_EQ(scene.FindAll<TriggerChildMono>().size(), 1u);
    EXPECT_EQ(scene.FindAll<CollisionListenerMono>().size(), 1u);
}

TEST_F(ListenerEventsTest, AListenerThatNeverStartedLeavesNoForwardersBehind) {
    Object& gate = *scene.CreateObject("Gate");
    gate.SetActive(false);
    gate.AddComponent<TriggerSerialized>();
    WithTrigger(*scene.CreateObject("Part", gate.GetTransform()));
    GameObjectEntityExtensions::Unbind(GameObjectEntity::BindGameObjectToEntity(*world, gate));
    RunTicks();

    gate.SetActive(true);
    const Entity gateEntity = GameObjectEntity::BindGameObjectToEntity(*world, gate);
    const Ref<Collider> visitor = AddVisitor();
    RunTicks();

    EXPECT_THAT(Reported<TriggerEnteredEventComp>(gateEntity), ElementsAre(visitor));
    EXPECT_EQ(scene.FindAll<TriggerMono>().size(), 1u);
    EXPECT_EQ(scene.FindAll<TriggerChildMono>().size(), 1u);
}

TEST_F(ListenerEventsTest, AFallingBodyReportsItsLandingAndItsLeaving) {
    const Ref<Collider> floor = scene.CreateObject("Floor")->AddComponent<BoxCollider>();
    Object& prefab = MakeTemplate("Ball");
    prefab.AddComponent<SphereCollider>();
    prefab.AddComponent<CollisionListenerSerialized>()->rigidBody =
        prefab.AddComponent<RigidBody>();
    const Entity ball = GameObjectEntity::CreateEntity(*world, prefab, {0, 1.5f, 0}, NoRotation);
    const auto withFloor = ElementsAre(testing::Field(&Contact::collider, floor));

    for (int tick = 0; tick < 16 && !ball.HasComponent<OnCollisionEnterEventComp>(); ++tick) {
        RunTicks();
    }
    EXPECT_THAT(ball.GetComponent<OnCollisionEnterEventComp>().collisions, withFloor);

    floor->SetEnabled(false);
    RunTicks();
    EXPECT_FALSE(ball.HasComponent<OnCollisionEnterEventComp>());
    EXPECT_THAT(ball.GetComponent<OnCollisionExitEventComp>().collisions, withFloor);

    ball.RemoveComponent<CollisionListenerComp>();
    RunTicks();
    EXPECT_FALSE(ball.HasComponent<OnCollisionExitEventComp>());
    EXPECT_FALSE(scene.FindFirst<CollisionListenerMono>());
}

TEST_F(ListenerEventsTest, AForwardedContactArrivesOnceEvenAtTheBodysOwnListener) {
    scene.CreateObject("Floor")->AddComponent<BoxCollider>();
    Object& ball = *scene.CreateObject("Ball");
    ball.GetTransform().SetPosition({0, 0.9f, 0});
    ball.AddComponent<RigidBody>();
    Object& shell = *scene.CreateObject("Shell", ball.GetTransform());
    shell.AddComponent<SphereCollider>();
    const Ref<CollisionListenerMono> listeners[] = {
        ball.AddComponent<CollisionListenerMono>(),
        scene.CreateObject("Bystander")->AddComponent<CollisionListenerMono>()};
    for (const auto listener : listeners) {
        shell.AddComponent<CollisionListenerChildMono>()->triggerMono = listener;
    }
    RunTicks();
    for (const auto listener : listeners) {
        EXPECT_EQ(listener->onCollisionEnter.size(), 1u) << listener->Owner().Name();
    }
}

TEST_F(ListenerEventsTest, AnEntityMayOutliveItsListeners) {
    Object& prefab = WithKinematicBody(MakeTemplate());
    prefab.AddComponent<TriggerSerialized>();
    prefab.AddComponent<CollisionListenerSerialized>()->OnValidate();
    const Entity entity = GameObjectEntity::CreateEntity(*world, prefab);
    scene.DestroyNow(ViewOf(entity)->Owner());
    RunTicks();
    entity.Destroy();
    RunTicks();
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(ListenerEventsTest, AContactForwarderServesItsListenerOnlyWhileThatExists) {
    const auto listener = scene.CreateObject()->AddComponent<CollisionListenerMono>();
    const auto forwarder = scene.CreateObject()->AddComponent<CollisionListenerChildMono>();
    forwarder->triggerMono = listener;

    forwarder->OnContactBegin({});
    forwarder->OnContactBegin({});
    forwarder->OnContactEnd({});
    EXPECT_EQ(listener->onCollisionEnter.size(), 2u);
    EXPECT_EQ(listener->onCollisionExit.size(), 1u);

    scene.DestroyNow(listener);
    EXPECT_NO_THROW(forwarder->OnContactBegin({}));
    EXPECT_NO_THROW(forwarder->OnContactEnd({}));
}

} // namespace

} // namespace Vemor::VemorEcsEngineIntegration
