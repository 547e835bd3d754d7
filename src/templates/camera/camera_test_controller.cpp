/*
 * Drives a camera test from the keyboard. Each frame TestSystem steers the player, then lets the
 * keys shake each follower camera or switch its view. It never moves a camera itself: it adds or
 * removes components and leaves the movement to FollowerCameraSystem.
 */
#include "templates/camera/camera_test_controller.h"

#include "bridge/level/level_loading_system.h"
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "lib/extensions/transform_extensions.h"
#include "templates/camera/camera_position_adjustment_system.h"
#include "templates/camera/follower_camera_system.h"

namespace VemorGame::CameraSystems {
namespace {

void Steer(Transform& player, const Input& input) {
    constexpr float Speed = 10.0f;      // units per second for each key, so diagonals are faster
    constexpr float TurnSpeed = 200.0f; // degrees per second
    constexpr float MinTurningLength = 0.01f;

    const auto held = [&](Key key) { return input.IsKeyHeld(key) ? 1.0f : 0.0f; };
    // Opposite keys cancel out. W with D gives a length of about 1.41, hence about 14 units per
    // second.
    const Vec3 direction = player.Forward() * (held(Key::W) - held(Key::S)) +
                           player.Right() * (held(Key::D) - held(Key::A));
    player.SetPosition(player.Position() + direction * (Time::Delta() * Speed));
    // The length test keeps a zero direction from LookRotation. Holding S prevents turning, so the
    // player backs up without swinging round. With D alone the direction is the player's own
    // right, which turns along with it, so the player circles.
    if (glm::length(direction) > MinTurningLength && !input.IsKeyHeld(Key::S)) {
        VemRotateTowards(player, LookRotation(direction), Time::Delta() * TurnSpeed);
    }
}

void Shake(Entity camera, const Input& input) {
    constexpr float Duration = 0.25f; // seconds
    constexpr int Samples = 8;
    constexpr float Jitter = 1.0f;
    constexpr float PunchJitter = 0.25f;

    if (input.KeyWentDown(Key::Digit1)) {
        camera.AddComponent<CameraShakeComp>().RandomShake(Duration, Jitter, Samples);
    }
    if (input.KeyWentDown(Key::Digit2)) {
        // The punch begins one unit backwards and fades while a jitter of at most 0.25 grows.
        camera.AddComponent<CameraShakeComp>().PunchShake(-Axis::Forward, Duration, PunchJitter,
                                                          Samples);
    }
}

// The component's presence is the only record of which view is on. The added offset moves the
// camera 15 units forward in the target's frame and turns it half round, to look back.
void ToggleFrontView(Entity camera) {
    constexpr float Distance = 15.0f;
    if (camera.HasComponent<CameraCustomOffset>()) {
        camera.RemoveComponent<CameraCustomOffset>();
    } else {
        camera.AddComponent<CameraCustomOffset>() = {Axis::Forward * Distance,
                                                     Euler(0.0f, 180.0f, 0.0f)};
    }
}

} // namespace

class CameraTestController::TestSystem final : public System {
public:
    Ref<GameObjectEntity> playerGameObjectEntity;

    void Update() override {
        const Input& input = Input::Current();
        Steer(*playerGameObjectEntity->entity.GetComponent<TransformComp>().transform, input);
        // The filter asks only for FollowerCamComp, so the components added and removed in this
        // loop do not change which cameras it matches.
        for (int i : *cameraFilter) {
            const Entity camera = cameraFilter->GetEntity(i);
            Shake(camera, input);
            if (input.KeyWentDown(Key::Space)) {
                ToggleFrontView(camera);
            }
        }
    }

private:
    Injected<Filter<FollowerCamComp>> cameraFilter{this};
};

void CameraTestController::Describe(Fields& fields) {
    // Steered each frame, by the entity that its conversion makes.
    fields("playerGameObjectEntity", playerGameObjectEntity).NotNull().Active();
}

void CameraTestController::AddSystems() {
    constexpr int Group = 0;
    systemManager.AddSystem<LevelLoadingSystem>(Group);
    // Has to come before FollowerCameraSystem, which takes its offset once as it wakes and would
    // otherwise keep the distance from before the adjustment.
    systemManager.AddSystem<CameraPositionAdjustmentSystem>(Group);
    systemManager.AddSystem<FollowerCameraSystem>(Group);
    // The player is handed over at registration because Update dereferences it without a check.
    systemManager.AddSystem<TestSystem>(Group).playerGameObjectEntity = playerGameObjectEntity;
}

} // namespace VemorGame::CameraSystems
