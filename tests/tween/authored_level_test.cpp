/*
 * Loads a level from JSON, moves a crate with a tween and checks that the motion raises real
 * trigger and collision events. StuntSystem starts the slide in Awake; its Update then polls two
 * event filters, and each hit logs a line and spawns a pooled spark with a long tween of its own.
 * The test plays the same scene twice, so the second load happens while the first round's sparks
 * are still being animated.
 */
#include "bridge/authoring/physics_serialized.h"
#include "bridge/level_fixture.h"
#include "bridge/systems/collision_system.h"
#include "bridge/systems/trigger_system.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/scene_loader.h"
#include "tween/tween_extensions.h"
#include "tween/tween_system.h"

namespace Vemor::Tween {
namespace {

/// Marks what StuntSystem hears the trigger of.
struct StuntComp {};

class StuntSerialized final : public SerializedComponent, public TakesTriggerEntries {
public:
    void AddComponent(Entity entity, World&) override { entity.AddComponent<StuntComp>(); }
};

/// Slides a crate through a gate and under a falling ball. Each event leaves a pooled spark.
struct StuntSystem final : System {
    Injected<Filter<StuntComp, TriggerEnteredEventComp>> enteredGates{this};
    Injected<Filter<OnCollisionEnterEventComp>> landedBalls{this};
    // Leaves just the crate: the gate and the sparks are triggers and the ball is a collision
    // listener. Awake takes entity 0 of this filter, so another plain object in the scene could be
    // moved in its place.
    Injected<Filter<TransformComp>::Exclude<TriggerComp, CollisionListenerComp>> crates{this};

    void Awake() override {
        TweenExtensions::Tween(crates->GetEntity(0), false)
            .MoveTo(0.5f, {6, 0, 0}, Easing::Linear)
            .Start();
    }

    void Update() override {
        SparkIfAny(*enteredGates, "entered");
        SparkIfAny(*landedBalls, "landed");
    }

    // Logs on each update in which the filter holds something, so an event that outlived its frame
    // would show up as a repeated line and an extra spark.
    void SparkIfAny(const FilterBase& events, std::string_view line) {
        if (!events.IsEmpty()) {
            Log::Info(line);
            const Template spark = AssetStore::Current().LoadTemplate("spark.json");
            // The jump takes 60 s and a round lasts 1.5 s, so DestroyEntity is never reached and
            // the spark is still in use at the reload.
            TweenExtensions::Tween(GameObjectEntity::CreateEntityPooled(*world, spark), false)
                .Jump(Axis::Up, 60.0f)
                .DestroyEntity()
                .Start();
        }
    }
};

using AuthoredLevelTest = LevelFixture;

TEST_F(AuthoredLevelTest, TweensCausePhysicsEventsAndTheSceneReloadsWithPooledViewsInUse) {
    using Level = LevelOf<CollisionSystem, TriggerSystem, StuntSystem, TweenSystem>;
    // These names are the "type" strings of the JSON below, so they are registered before the
    // scene is loaded.
    runtime.Components().Add("Level", ComponentTypeOf<Level>());
    runtime.Components().Add("StuntSerialized", ComponentTypeOf<StuntSerialized>());
    tempAssets.Write("spark.json", R"({"components": [
        {"type": "GameObjectEntity"}, {"type": "TriggerSerialized"}, {"type": "StuntSerialized"},
        {"type": "SphereCollider", "isTrigger": true, "radius": 0.1}]})");
    // The crate is kinematic, so the tween and not gravity moves it. The gate's collider sits on a
    // child while the marker sits on the parent, so the event has to reach the parent's entity.
    tempAssets.Write("stunt.json", R"({"objects": [
        {"components": [{"type": "Level"}]},
        {"name": "Crate", "components": [{"type": "GameObjectEntity"}, {"type": "BoxCollider"},
            {"type": "RigidBody", "isKinematic": true}]},
        {"name": "Gate", "position": [3, 0, 0],
         "components": [{"type": "GameObjectEntity"}, {"type": "TriggerSerialized"},
                        {"type": "StuntSerialized"}],
         "children": [{"components": [{"type": "BoxCollider", "isTrigger": true}]}]},
        {"name": "Ball", "position": [6, 4, 0], "components": [
            {"type": "GameObjectEntity"}, {"type": "CollisionListenerSerialized"},
            {"type": "SphereCollider"}, {"type": "RigidBody"}]}]})");

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(SceneLoader::Current().LoadNow("stunt.json"));
        RunSeconds(1.5f);

        // Emptying the log here lets the second round be checked by itself.
        EXPECT_THAT(std::exchange(log.infos, {}), ElementsAre("entered", "landed"));
        // Crate, gate and ball make three.
        EXPECT_EQ(scene.FindAll<GameObjectEntity>().size(), 5u); // with two sparks
    }
}

} // namespace

} // namespace Vemor::Tween
