/*
 * Plays the project's tween demo scene and compares its objects with the expected poses and log
 * lines at chosen times. Both tests load the scene through LoadTravellers, note the poses before
 * the first tick, then advance the clock with RunUntil and look again. The clock only moves
 * forward, so the checks within a test have to stand in order of time.
 */
#include "bridge/level_fixture.h"
#include "engine/assets/scene_loader.h"
#include "tween/component_types.h"

#include <map>

namespace Vemor::Tween {
namespace {

using testing::Contains;
using testing::Not;
using testing::Pair;

struct TweenTestControllerTest : LevelFixture {
    TweenTestControllerTest() : LevelFixture(Assets::Project) {
        // The scene names these component types, so they must be known before LoadTravellers reads
        // it.
        Vemor::Tween::RegisterComponentTypes(runtime.Components());
    }

    // Runs whole ticks until the clock has reached the time, so it may stop slightly past it. It
    // does nothing if that time has already gone by.
    void RunUntil(double seconds) {
        while (Time::Elapsed() < seconds) {
            RunTicks();
        }
    }

    /// Each traveller's transform. The scene has three: two with one child and one with two.
    std::vector<Ref<Transform>> LoadTravellers() {
        // A fatal assertion needs a function that returns void, so a failed load is just recorded
        // here and the callers check what they got.
        EXPECT_TRUE(SceneLoader::Current().LoadNow("scenes/demos/tweens.json"));
        std::vector<Ref<Transform>> travellers;
        for (Ref<GameObjectEntity> binding : scene.FindAll<GameObjectEntity>()) {
            // The name test is needed because a swinging child has bindings too.
            if (Transform& view = binding->GetTransform(); view.Owner().Name() == "Traveller") {
                travellers.emplace_back(view);
            }
        }
        return travellers;
    }
};

TEST_F(TweenTestControllerTest, OnlyTheSecondOfTwoChildrenBobsAndSwings) {
    struct Resting {
        Ref<Transform> view;
        Vec3 position;
        Quat rotation;
    };
    std::vector<Resting> resting; // every other child of a traveller
    Ref<Transform> swinging;
    for (Ref<Transform> traveller : LoadTravellers()) {
        const auto children = traveller->Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            Transform& child = *children[i];
            // With one, one and two children, this picks a single child and leaves three at rest:
            // both only children and the first of the pair.
            if (children.size() >= 2 && i == 1) {
                swinging = child;
            } else {
                resting.push_back({child, child.LocalPosition(), child.LocalRotation()});
            }
        }
    }
    ASSERT_TRUE(swinging);
    EXPECT_EQ(swinging->Owner().Name(), "Swinging");
    EXPECT_EQ(resting.size(), 3u); // "Still" and the two "Shape"s

    std::map<std::string, int> bindings; // by the name of their object
    for (Ref<GameObjectEntity> binding : scene.FindAll<GameObjectEntity>()) {
        ++bindings[binding->Owner().Name()];
    }
    // The map is sorted by name and the match is exact, so a binding on an object of another name
    // would fail here. The swinging child starts with two bindings.
    EXPECT_THAT(bindings, ElementsAre(Pair("Swinging", 2), Pair("Traveller", 3)));

    const Vec3 rest = swinging->LocalPosition();
    // Compares with the poses saved at load, so a slow drift adds up and is noticed at a later
    // call.
    const auto expectOthersAtRest = [&] {
        for (const Resting& child : resting) {
            EXPECT_THAT(child.view->LocalPosition(), IsNear(child.position))
                << child.view->Owner().Name() << " at " << Time::Elapsed() << " s";
            EXPECT_THAT(child.view->LocalRotation(), IsNear(child.rotation))
                << child.view->Owner().Name() << " at " << Time::Elapsed() << " s";
        }
    };
    RunUntil(0.125);
    // Angle measures the size of the turn from no rotation, whichever way the child swings.
    EXPECT_NEAR(Angle(swinging->LocalRotation(), NoRotation), 42.8f, 0.1f); // its first swing
    expectOthersAtRest();
    RunUntil(0.25);
    EXPECT_THAT(swinging->LocalPosition(), IsNear(rest + Axis::Up));
    expectOthersAtRest();

    RunUntil(5.0);
    expectOthersAtRest();
    // The object itself outlives the binding it lost.
    EXPECT_EQ(swinging->Owner().GetComponents<GameObjectEntity>().size(), 1u); // one was unbound
}

TEST_F(TweenTestControllerTest, EveryTravellerOfTheDemoPlaysItsWholeTour) {
    std::vector<std::pair<Ref<Transform>, Vec3>> starts;
    for (Ref<Transform> traveller : LoadTravellers()) {
        starts.emplace_back(traveller, traveller->Position());
    }
    // Stops the test if travellers are missing, since the loops over starts would otherwise pass
    // without checking a thing.
    ASSERT_EQ(starts.size(), 3u);

    // Once for each traveller, in the frame in which its clock reaches the time.
    const auto expectFirstLoggedAt = [&](const char* line, double seconds) {
        // Stops one tick early to show that the line is still absent; the single tick after it
        // must then bring all three. For 2.0 s the first look is at 2.0 - Tick.
        RunUntil(seconds - Tick);
        EXPECT_THAT(log.infos, Not(Contains(line))) << "before " << seconds << " s";
        RunTicks();
        EXPECT_THAT(log.infos, Contains(line).Times(3)) << "at " << seconds << " s";
    };
    expectFirstLoggedAt("Movement Complete", 2.0);
    for (const auto& [view, start] : starts) {
        EXPECT_THAT(view->Position(), IsNear(start + Vec3(-5, 5, 0)));
    }
    expectFirstLoggedAt("Start Jump", 2.5);
    expectFirstLoggedAt("Shake Start", 3.5);

    RunUntil(5.0);
    for (const auto& [view, start] : starts) {
        // The tour ends at the world origin, upside down and at unit scale, wherever the traveller
        // started.
        EXPECT_THAT(view->Position(), IsNear(Vec3(0.0f)));
        EXPECT_THAT(view->Up(), IsNear(-Axis::Up));
        EXPECT_THAT(view->LocalScale(), IsNear(Vec3(1.0f)));
    }
    // The log is never emptied in this test, so a count of three at the end shows that no line was
    // repeated later.
    for (const char* line : {"Movement Complete", "Start Jump", "Shake Start"}) {
        EXPECT_THAT(log.infos, Contains(line).Times(3));
    }
}

} // namespace

} // namespace Vemor::Tween
