/*
 * Tests camera framing, following and shaking, first on small scenes written as JSON and then on
 * the project's demo scene. Load builds a scene from fragments for the camera, the player and
 * further objects. Tests then change transforms through the scene's objects or add components
 * through their entities, run frames and read the resulting pose of the main camera.
 */
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "support/allocation_count.h"
#include "templates/camera/camera_comps.h"
#include "templates/camera/camera_shake_comp.h"
#include "templates/camera/camera_test_controller.h"
#include "templates/templates_test.h"

namespace VemorGame::CameraSystems {
namespace {

using Testing::IsNear;

class FollowCameraTest : public Testing::TemplatesTest {
protected:
    explicit FollowCameraTest(Assets assets = Assets::Temporary) : TemplatesTest(assets) {}

    /// "Player" is at (1, 0, 0) and faces right. "Camera" is at the origin and faces forward; on
    /// the square screen its view is as wide and high as it is deep, to either side.
    void Load(const std::string& onCamera, const std::string& onPlayer,
              const std::string& others = "") {
        Resize({500, 500});
        // Each fragment follows an earlier element of a JSON list, so a fragment that is not empty
        // must start with a comma. A failed assertion here ends only Load, not the calling test.
        ASSERT_TRUE(LoadObjects(
            R"({"components": [{"type": "CameraTestController", "playerGameObjectEntity": "/Player"}]},
            {"name": "Camera", "components": [{"type": "GameObjectEntity"},
                {"type": "Camera", "fieldOfView": 90, "nearClip": 1, "farClip": 100})" +
            onCamera + R"(]}, {"name": "Player", "position": [1, 0, 0], "rotation": [0, 90, 0],
                "components": [{"type": "GameObjectEntity"})" +
            onPlayer + "]}" + others));
    }

    static std::string Box(const std::string& position, const std::string& size) {
        return R"(, {"position": )" + position + R"(, "components": [{"type": "GameObjectEntity"},
            {"type": "CamPosAdjustTargetSerialized", "boxSize": )" +
               size + "}]}";
    }

    // Looked up anew on each call, so a test can load several scenes in turn.
    static Transform& Eye() { return Camera::Main()->GetTransform(); }
    Transform& Player() { return ObjectAt("Player").GetTransform(); }
    static Entity EntityOf(Transform& view) {
        return view.Owner().GetComponent<GameObjectEntity>()->entity;
    }

    const std::string follower = R"(, {"type": "FollowerCamSerialized"})";
    const std::string target = R"(, {"type": "FollowerCamTargetSerialized"})";
};

TEST_F(FollowCameraTest, FramingTakesTheFirstDistanceAtWhichEveryBoxFits) {
    const std::string fitsAfter7_3 = Box("[0, 0, 2.7]", "[10, 10, 10]");
    const struct {
        const char* name;
        std::string fields, boxes;
        float distance;
    } cases[] = {
        {"no box", "", "", 0},
        {"in view already", "", Box("[0, 0, 20]", "[10, 3, 10]"), 0},
        {"37 steps", "", fitsAfter7_3, 7.4f},
        {"longer steps", R"(, "nSteps": 4, "maxOffset": 20)", fitsAfter7_3, 10},
        {"no steps", R"(, "nSteps": 0)", fitsAfter7_3, 0},
        {"beyond the far plane", "", Box("[0, 0, 200]", "[1, 1, 1]"), 10},
        {"on the near plane", "", Box("[0, 0, 2]", "[1, 1, 2]"), 0.2f},
        // Each is in view alone, but not the box about both.
        {"two boxes", "", Box("[0, 0, 5]", "[2, 2, 2]") + Box("[8.1, 0, 20]", "[2, 2, 2]"), 5.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(follower + R"(, {"type": "CamPosAdjustSerialized")" + c.fields + "}", target, c.boxes);
        RunFrames(); // the follow camera must keep the framed distance
        EXPECT_THAT(Eye().Position(), IsNear(Vec3(0, 0, -c.distance)));
    }
}

TEST_F(FollowCameraTest, AFramingBoxIsDrawnAsAGizmo) {
    DebugDraw::Current().SetVisible(true);
    Load("", "", Box("[0, 0, 5]", "[2, 4, 6]"));
    RunFrames();
    ASSERT_EQ(DebugDraw::Current().Lines().size(), 12u);
    for (const DebugDraw::Segment& edge : DebugDraw::Current().Lines()) {
        // Every edge starts at a corner, which is half the size from the centre on each axis.
        EXPECT_EQ(glm::abs(edge.from - Vec3(0, 0, 5)), Vec3(1, 2, 3));
        EXPECT_EQ(edge.color, Colors::Green);
    }
}

TEST_F(FollowCameraTest, OnlyACameraThatLooksWithItsTargetTurnsAndTakesTheCustomOffset) {
    const Quat tilt = Euler(30, 0, 0);
    const struct {
        std::string turns;
        bool hasCustomOffset;
        Vec3 offset;
        // The player turns from 90 to 180 degrees. A turning camera's start offset (-1, 0, 0) is
        // rotated by the full 180 degrees to (1, 0, 0), while its rotation keeps the start
        // difference of -90 degrees, giving 90. The custom offset (0, 0, 2) is rotated too and
        // adds (0, 0, -2); the tilt goes between the two rotations.
        Quat rotation;
    } cases[] = {
        {"false", false, {-1, 0, 0}, NoRotation},
        {"false", true, {-1, 0, 0}, NoRotation},
        {"true", false, {1, 0, 0}, Euler(0, 90, 0)},
        {"true", true, {1, 0, -2}, Euler(0, 180, 0) * tilt * Euler(0, -90, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns + (c.hasCustomOffset ? ", custom offset" : ""));
        // This object has both follow components but no Camera, and must not affect the result.
        const std::string ignored =
            R"(, {"components": [{"type": "GameObjectEntity"})" + follower + target + "]}";
        Load(R"(, {"type": "FollowerCamSerialized", "lookWhereTargetsLooks": )" + c.turns + "}",
             target, ignored);
        if (c.hasCustomOffset) {
            // Added to the entity after loading, since this component is not authored in the scene
            // here.
            EntityOf(Eye()).AddComponent<CameraCustomOffset>() = {{0, 0, 2}, tilt};
        }
        Player().SetPose({5, 6, 7}, Euler(0, 180, 0));
        RunFrames();
        EXPECT_THAT(Eye().Position(), IsNear(Vec3(5, 6, 7) + c.offset));
        EXPECT_THAT(Eye().Rotation(), IsNear(c.rotation, 1e-3f));
    }
}

TEST_F(FollowCameraTest, ShakesOnAnyEntitiesAddUpAndEachGoesWhenItsTimeIsUp) {
    Load(follower, target);
    const Entity camera = EntityOf(Eye());
    const Entity player = EntityOf(Player());
    // With no jitter and three samples the entries are the punch, zero and zero. Each lasts a
    // third of the duration: 1/30 s here and 1/15 s for the player.
    camera.AddComponent<CameraShakeComp>().PunchShake({4, 0, 0}, 0.1f, 0, 3);
    player.AddComponent<CameraShakeComp>().PunchShake({0, 4, 0}, 0.2f, 0, 3);

    RunFrames(); // a half and a quarter of the way to the next entry, which is zero
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(2, 3, 0)));
    // Seven frames have now passed, about 0.117 s, which is past the first shake's 0.1 s but not
    // the second's 0.2 s.
    RunFrames(6);
    EXPECT_FALSE(camera.HasComponent<CameraShakeComp>());
    EXPECT_TRUE(player.HasComponent<CameraShakeComp>());

    // A shake without a running time must be removed as well, not stay on the entity for good.
    camera.AddComponent<CameraShakeComp>(); // never started
    RunFrames(6);
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(0)));
    EXPECT_FALSE(camera.HasComponent<CameraShakeComp>() || player.HasComponent<CameraShakeComp>());
}

TEST_F(FollowCameraTest, WithoutACameraOrATargetNothingMovesAndShakesWait) {
    // The first case has a follower but no target, the second a target but no follower.
    for (const auto& [onCamera, onPlayer] : {std::pair{follower, std::string()}, {"", target}}) {
        Load(onCamera, onPlayer);
        EntityOf(Eye()).AddComponent<CameraShakeComp>().PunchShake(Axis::Up, 0.1f, 1, 8);
        Player().SetPosition({5, 6, 7});
        // Ten frames are longer than the shake's 0.1 s, so it would have ended if its timer had
        // run.
        RunFrames(10);
        EXPECT_EQ(Eye().Position(), Vec3(0));
        EXPECT_EQ(EntityOf(Eye()).GetComponent<CameraShakeComp>().timer.TimePassed(), 0);
    }
}

class CameraDemoTest : public FollowCameraTest {
protected:
    CameraDemoTest() : FollowCameraTest(Assets::Project) {
        loader.LoadNow("scenes/demos/camera.json");
    }

    /// Holds the keys for one frame.
    void Tap(std::initializer_list<Key> keys) {
        std::ranges::for_each(keys, KeyDown);
        RunFrames();
        // The release is only posted here and takes effect in the next frame that runs.
        std::ranges::for_each(keys, KeyUp);
    }
};

TEST_F(CameraDemoTest, TheKeysSteerThePlayerAndTheCameraFollowsInTheSameFrame) {
    // The eye's start position serves as its offset from the player, which relies on the demo
    // placing the player at the origin.
    const Vec3 offset = Eye().Position();
    const struct {
        std::initializer_list<Key> keys;
        Vec3 direction;
        float turn;
    } cases[] = {
        {{Key::W}, {0, 0, 1}, 0},          {{Key::S}, {0, 0, -1}, 0},
        {{Key::A}, {-1, 0, 0}, -1},        {{Key::W, Key::D}, {1, 0, 1}, 1},
        {{Key::S, Key::D}, {1, 0, -1}, 0}, {{Key::A, Key::D}, {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.direction));
        const Quat heading = Euler(0, 90, 0);
        Player().SetPose({}, heading);
        Tap(c.keys);
        // One frame at 10 units per second, along the heading from before the frame's turn of up
        // to 200 / 60 degrees.
        EXPECT_THAT(Player().Position(), IsNear(heading * c.direction * (10.0f / 60)));
        EXPECT_THAT(Player().Rotation(), IsNear(Euler(0, 90 + c.turn * 200 / 60, 0), 1e-3f));
        EXPECT_THAT(Eye().Position(), IsNear(Player().TransformPoint(offset)));
    }
}

TEST_F(CameraDemoTest, SpaceSwitchesToTheFrontViewAndBack) {
    const Vec3 behind = Eye().Position();
    const Vec3 gaze = Eye().Forward();
    Tap({Key::Space});
    EXPECT_THAT(Eye().Position(), IsNear(behind + Vec3(0, 0, 15)));
    EXPECT_THAT(Eye().Forward(), IsNear(gaze * Vec3(1, 1, -1)));
    // The release from the first Tap is handled before this press, so it counts as a new one.
    Tap({Key::Space});
    EXPECT_THAT(Eye().Position(), IsNear(behind));
}

TEST_F(CameraDemoTest, TheDigitsShakeForAQuarterOfASecondFromTheLastPressWithoutAllocating) {
    const Vec3 rest = Eye().Position();
    Tap({Key::Digit2});
    EXPECT_LT(Eye().Position().z, rest.z - 0.7f);
    // A quarter of a second is 15 frames, so the first shake is over before the next begins.
    RunFrames(16);

    Tap({Key::Digit1});
    RunFrames(10);
    // The first press of this key lies before the count, so whatever it had to allocate once is
    // left out.
    const auto allocations = Testing::AllocationCount();
    Tap({Key::Digit1});
    RunFrames(10);
    EXPECT_EQ(Testing::AllocationCount(), allocations);
    // It is 22 frames since the first press but only 11 since the second, so there is movement
    // only because the second press restarted the time.
    EXPECT_GT(glm::distance(Eye().Position(), rest), 0.01f);
    RunFrames(5);
    EXPECT_THAT(Eye().Position(), IsNear(rest));
    EXPECT_FALSE(EntityOf(Eye()).HasComponent<CameraShakeComp>());
}

} // namespace
} // namespace VemorGame::CameraSystems
