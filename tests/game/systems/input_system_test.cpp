/*
 * Drives drag gestures through a running level and checks the line that follows the pointer, the
 * route left on release, and the gestures that must leave no bridge. A test places towers with
 * Start, posts pointer events, lets frames run and then reads the bridge component. The points in
 * the line renderer grow during the drag, while the path appears when the drag is released on
 * another tower. Towers are addressed by their place in the list given to Start, and a 2D place
 * {x, z} stands for the world point (x, 0, z).
 */
#include "bridge/binding/game_object_entity.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/components/bridge_comps.h"
#include "game/harness/game_test.h"
#include "game/level/level_controller.h"
#include "game/shared/constants.h"
#include "game/shared/physics_layers.h"
#include "game/shared/prefab_references.h"
#include "support/math_matchers.h"

#include <fmt/core.h>

namespace VemorGame {
namespace {

using enum Side;
using Testing::IsNear;

// Looks the bridge up afresh on each call, so a test sees the current one after frames have run.
// With no bridge in the world, at(0) fails rather than returning a stale component.
const BridgeComp& Bridge() {
    return EntitiesWith<BridgeComp>().at(0).GetComponent<BridgeComp>();
}

class DrawingTest : public GameTest {
protected:
    void SetUp() override {
        // Index 0 is the player's tower, 1 the enemy's straight across from it, and 2 a neutral
        // one to the right of the direct line between them.
        Start({{{Player, {0, -8}, 18, 2}, {Enemy, {0, 8}, 18, 2}, {Natural, {5, 0}, 6}}});
    }

    SystemManager& Manager() const { return scene.FindFirst<LevelController>()->systemManager; }
};

TEST_F(DrawingTest, TheRouteFollowsTheDragFromRimToRim) {
    PressAt({0, -8});
    DragTo({-5, 0});
    // Mid-drag there is a line to look at but no path yet, because the path is set by the release.
    EXPECT_GT(Count(Bridge().lineRenderer->points), 10);
    EXPECT_FALSE(Bridge().path);
    DragTo({0, 8});
    Release();

    const std::vector<Vec3>& route = Bridge().path->points;
    // The route starts 0.1 outside the 1.25 rim of the first tower, which is 1.35 from its centre,
    // and ends on the rim of the second. The same 0.1 is the spacing between neighbouring points
    // further along.
    EXPECT_NEAR(glm::distance(route.front(), Tower(0).pos), 1.25f + 0.1f, 0.01f);
    EXPECT_NEAR(glm::distance(route.back(), Tower(1).pos), 1.25f, 0.001f);
    // The leftmost point must stay within 0.3 of the corner at x = -5, so the route keeps the
    // detour instead of cutting straight to the enemy.
    EXPECT_NEAR(std::ranges::min(route, {}, [](Vec3 point) { return point.x; }).x, -5, 0.3f);
    EXPECT_NEAR(glm::distance(route[20], route[21]), 0.1f, 0.001f);
    EXPECT_EQ(Bridge().lineRenderer->points, route);
}

TEST_F(DrawingTest, ATowerInTheWayStopsTheLine) {
    PressAt({0, -8});
    DragTo({5, -4});
    DragTo({5, 4});
    // The neutral tower at {5, 0} has its near rim at z = -1.25. The bound leaves half a unit of
    // slack, yet fails if the line gets through to the pointer at z = 4.
    EXPECT_LT(Bridge().lineRenderer->points.back().z, -0.75f);
}

TEST_F(DrawingTest, OtherGesturesLeaveNoBridge) {
    // The gestures run one after another in the same level, so a bridge left by one would also
    // fail those after it.
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"from the enemy", [&] { DrawBridge(1, 0); }},
        {"from a neutral tower", [&] { DrawBridge(2, 1); }},
        {"a click", [&] { DrawBridge(0, 0); }},
        {"into the sea",
         [&] {
             PressAt({0, -8}), DragTo({-5, 0}), Release();
         }},
        {"a tap within a frame",
         [&] {
             // Both events are posted before any frame runs, so the game meets the press and the
             // release together.
             PointerDown(OnScreen({0, -8})), PointerUp(OnScreen({0, -8})), RunFrames();
         }},
    };
    for (const auto& [name, gesture] : gestures) {
        gesture();
        EXPECT_EQ(CountOf<BridgeComp>(), 0) << name;
    }
}

TEST_F(DrawingTest, SceneryOnTheTowersLayerAnswersNoPointer) {
    // As an author may put a rock there, with no binding or with one that play never converted.
    const Ref<Object> rock = scene.CreateObject("Rock");
    rock->SetLayer(PhysicsLayers::HumanGeneratorLayer);
    rock->GetTransform().SetLocalPosition({-5, 0, 0});
    rock->AddComponent<BoxCollider>()->size = Vec3(4.0f);
    // The same rock serves both passes: first without the binding component, then with it added.
    for (const bool isBound : {false, true}) {
        if (isBound) {
            rock->AddComponent<GameObjectEntity>();
        }
        PressAt({-5, 0});
        DragTo({0, 8});
        Release();
        PressAt(PlaceOf(0)); // nor does a drag from a tower that ends on it
        DragTo({-5, 0});
        Release();
        EXPECT_EQ(CountOf<BridgeComp>(), 0) << isBound;
        DrawBridge(0, 1); // the tower still answers beside it
        EXPECT_EQ(CountOf<BridgeComp>(), 1) << isBound;
        // Clears the bridge just built, since the next pass again expects to count none after its
        // drags on the rock.
        EntitiesWith<BridgeComp>().at(0).Destroy();
        RunFrames();
    }
}

TEST_F(DrawingTest, APointerBeyondTheHorizonAddsNoPoints) {
    PressAt({0, -8});
    DragTo({-3, -3});
    // A copy, not a reference: the live points would otherwise be compared with themselves below.
    const std::vector<Vec3> drawn = Bridge().lineRenderer->points;
    for (float height : {3e3f, 1e4f, 1e9f}) {
        PointerMove({270, height});
        RunFrames();
    }
    EXPECT_EQ(Bridge().lineRenderer->points, drawn);
}

TEST_F(DrawingTest, ARouteTooShortToWalkMakesNoBridge) {
    // A jolt cut short has left the tower 0.22 off its place, and with it the drawn start point,
    // which now lies 0.02 from the rim round the tower's place.
    TransformOf(EntitiesWith<HumanGeneratorComp>()[0]).SetPosition({0, 0, -7.78f});
    // The moved tower's centre is at z = -7.78, so this pointer is 1.10 from it and inside the
    // 1.25 rim.
    PressAt({0, -8.88f}); // just within the tower: every frame adds the start point once more
    RunFrames();
    EXPECT_EQ(Count(Bridge().lineRenderer->points), 3);

    Release(); // over the same tower, whose rim point closes the route at once
    EXPECT_EQ(CountOf<BridgeComp>(), 0);
}

TEST_F(DrawingTest, ADragWhoseReleaseWasMissedIsDiscarded) {
    struct Case {
        const char* name;
        bool pressedWhileOff; // and still held when the drawing is back
        bool pressedAfter;
        // Bridges expected after the final drag: one if a new press began it, otherwise none.
        int bridges;
    };
    for (const auto& [name, pressedWhileOff, pressedAfter, bridges] :
         {Case{"left alone", false, false, 0}, Case{"pressed while off", true, false, 0},
          Case{"pressed after", false, true, 1}}) {
        SCOPED_TRACE(name);
        PressAt({0, -8});
        DragTo({-3, -3});
        // The handle is kept because a count cannot tell the old bridge from a new one in the case
        // that expects one.
        const Entity abandoned = EntitiesWith<BridgeComp>().at(0);
        // With the group disabled, the release that follows passes without the drawing systems
        // seeing it.
        Manager().DisableSystems(Constants::GameSystemGroup);
        Release();
        if (pressedWhileOff) {
            PressAt({0, -8});
        }

        Manager().EnableSystems(Constants::GameSystemGroup);
        if (pressedAfter) {
            PressAt({0, -8});
        }
        DragTo({0, 8}); // towards the enemy, which a stale drag would reach
        EXPECT_FALSE(abandoned.IsAlive());
        EXPECT_EQ(CountOf<BridgeComp>(), bridges);
        // Ends the gesture so that the next case starts with the pointer up. The case that
        // completes a bridge comes last, so no finished bridge is there for at(0) to pick up in
        // another case.
        Release();
    }
}

TEST_F(DrawingTest, AReleaseAndAPressInOneFrameBuildTheBridgeAndStartTheNext) {
    PressAt({0, -8});
    DragTo({-5, 0});
    DragTo({0, 8});
    // PointerUp only posts the event, whereas Release also lets it play out, so the press below
    // can share its frame.
    PointerUp(OnScreen({0, 8}));
    PressAt({0, -8}); // in the same frame as the release
    RunFrames();      // which the press follows
    DragTo({5, 0});
    Release();

    const std::vector<Entity> bridges = EntitiesWith<BridgeComp>();
    ASSERT_EQ(Count(bridges), 2);
    // The first bridge must end at the enemy, not at the neutral tower where the second drag goes,
    // so the new press must not disturb the one being finished.
    EXPECT_EQ(bridges[0].GetComponent<BridgeComp>().toGenerator,
              EntitiesWith<HumanGeneratorComp>()[1]);
    EXPECT_EQ(bridges[1].GetComponent<BridgeComp>().toGenerator,
              EntitiesWith<HumanGeneratorComp>()[2]);
}

TEST_F(DrawingTest, AReleaseAndATapInOneFrameBuildTheBridgeAlone) {
    PressAt({0, -8});
    DragTo({0, 8});
    PointerUp(OnScreen({0, 8}));
    PointerDown(OnScreen({5, 0}));
    PointerUp(OnScreen({5, 0}));
    // One frame takes the release and the second would show anything the tap had left waiting.
    RunFrames();
    RunFrames();

    const std::vector<Entity> bridges = EntitiesWith<BridgeComp>();
    ASSERT_EQ(Count(bridges), 1);
    EXPECT_EQ(bridges[0].GetComponent<BridgeComp>().toGenerator,
              EntitiesWith<HumanGeneratorComp>()[1]);
}

using TallScreenDrawingTest = GameTest;

TEST_F(TallScreenDrawingTest, TheLineReachesThePointerAnywhereOverTheSeaInTheFrame) {
    constexpr Vec2 Home{0, -14};
    // The enemy stands clear of every line drawn below. The closest, from {0, -14} to {8, -10},
    // passes about 3.1 from its centre, well outside a rim of 1.25, so no tower cuts a line short.
    Start({{{Player, Home, 18, 2}, {Enemy, {7, -14}, 6}}});
    Resize({540, 1320});
    Camera& camera = *Camera::Main();
    // As shipped, and as a camera that backs away to fit the frame's height would stand.
    for (const float narrowestAspect : {camera.narrowestAspect, 0.0f}) {
        // The list took its copy of the shipped value before the loop began, so overwriting the
        // camera's field does not alter the first pass.
        camera.narrowestAspect = narrowestAspect;
        RunFrames();
        for (float x = -8; x <= 8; x += 4) {
            for (float z = -10; z <= 16; z += 2) { // nearer the tower, the pointer is on it
                SCOPED_TRACE(fmt::format("at {}, {}, {}", x, z, narrowestAspect));
                const Vec2 pointer = OnScreen({x, z});
                const Vec2 screen = Screen::Current().Size();
                ASSERT_TRUE(pointer.x >= 0 && pointer.x <= screen.x && pointer.y >= 0 &&
                            pointer.y <= screen.y); // on screen, and so over the playing field
                PressAt(Home);
                // A single jump from the tower to the target, so the line has to cover the whole
                // distance at once.
                PointerMove(pointer);
                RunFrames();
                ASSERT_EQ(CountOf<BridgeComp>(), 1);
                const std::vector<Vec3>& drawn = Bridge().lineRenderer->points;
                ASSERT_FALSE(drawn.empty());
                EXPECT_THAT(drawn.back(), IsNear(Vec3(x, 0, z), 1e-3f));
                // Released over open sea, the drag leaves no bridge, and the count is one again at
                // the next point.
                PointerUp(pointer);
                RunFrames();
            }
        }
    }
}

TEST_F(DrawingTest, TheFrontSwellsAndColorsTheLineAsItGrows) {
    DrawBridge(0, 1);
    const Entity entity = EntitiesWith<BridgeComp>().at(0);
    const LineRenderer& line = *Bridge().lineRenderer;
    const Color blue = scene.FindFirst<PrefabReferences>()->Side(Player).pathColor;
    RunSeconds(0.4f);

    // The swell is 3 world units long, expressed as a fraction of the line. On a path of length 15
    // it would be 0.2.
    const float swell = 3 / Bridge().path->pathLength;
    const float built = entity.GetComponent<BridgeGeneratorComp>().walker.totalDistance;
    // With frames of 1/60 second, speed grows by 1.25 before each step, so the distance is (25 * 5
    // + 1.25 * 325) / 60, about 8.854.
    EXPECT_NEAR(built, 8.85f, 0.05f); // 25 frames from a speed of 5, gaining 75 a second
    // Maps progress to a front that starts two swells before the line and ends exactly at 1. With
    // a swell of 0.2 it runs from -0.4 to 1, and is at 0.3 when half is built.
    const float front = -2 * swell + (1 + 2 * swell) * built / Bridge().path->pathLength;
    // Behind the front the line has its resting width of 2, and one swell ahead it peaks at 5. The
    // colour changes between 1.4 and 1.6 swells ahead, with white beyond.
    EXPECT_FLOAT_EQ(line.widthCurve.Evaluate(front - 0.01f), 2);
    EXPECT_NEAR(line.widthCurve.Evaluate(front + swell), 5, 0.01f);
    EXPECT_EQ(line.gradient.Evaluate(front + 1.4f * swell), blue);
    EXPECT_EQ(line.gradient.Evaluate(front + 1.6f * swell), Colors::White);

    // Once the bridge turns active the front has passed the end, so the last point has the side's
    // colour and the resting width.
    ASSERT_TRUE(RunUntil([&] { return entity.HasComponent<BridgeActiveComp>(); }, 0.2f));
    EXPECT_EQ(line.gradient.Evaluate(1), blue);
    EXPECT_FLOAT_EQ(line.widthCurve.Evaluate(1), 2);
}

} // namespace
} // namespace VemorGame
