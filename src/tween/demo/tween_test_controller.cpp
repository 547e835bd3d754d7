/*
 * Plays a fixed show of tweens on the entities its filters hold when Awake runs. Each gets a long
 * sequence and a parallel turn in world space, and its second child gets two local timelines on
 * entities of their own. The builders only queue steps, so playing them is left to the tween
 * system registered last.
 */
#include "tween/demo/tween_test_controller.h"

#include "bridge/components/rigidbody_comp.h"
#include "bridge/level/level_loading_system.h"
#include "engine/core/log.h"
#include "tween/tween_extensions.h"
#include "tween/tween_system.h"

namespace Vemor::Tween {
namespace {

// Keeps the pointer, not a copy of the text, so the line must outlive the step; string literals
// do.
auto Say(const char* line) {
    return [line](Entity) { Log::Info(line); };
}

void StartTour(Entity entity) {
    constexpr float Stride = 5.0f;
    // The steps add up to 4.5 seconds: two moves of 1, then the wait, two scalings, the shake and
    // the return at 0.5 each.
    TweenExtensions::Tween(entity, false)
        .Move(Axis::Up * Stride, 1.0f, Easing::Linear)
        .Move(-Axis::Right * Stride, 1.0f, Easing::Linear)
        .AddCallback(Say("Movement Complete"))
        .Wait(0.5f)
        .AddCallback(Say("Start Jump"))
        .Scale(Vec3(1.0f), 0.5f, Easing::Linear)
        .ScaleTo(0.5f, Vec3(1.0f), Easing::Linear)
        .AddCallback(Say("Shake Start"))
        .ShakePosition(0.15f, 0.25f, 0.5f, 5)
        .MoveTo(0.5f, Vec3(0.0f), Easing::SmoothStop2)
        .Start();
}

// Writes only the rotation, which the tour leaves alone, so the two can share one timeline.
void StartTurn(Entity entity) {
    TweenExtensions::Tween(entity, false)
        .Rotate(Euler(0.0f, 0.0f, 180.0f), 2.0f, Easing::Linear)
        .RotateSwing(Euler(0.0f, 0.0f, 15.0f), 2.0f, 5)
        .Start();
}

/// Two entities on the one object, whose timelines combine.
void StartBobAndSwing(Object& child, World& world) {
    constexpr float BobDuration = 0.25f; // seconds each way
    TweenExtensions::Tween(child, world, true)
        .Move(Axis::Up, BobDuration, Easing::SmoothStart2)
        .Move(-Axis::Up, BobDuration, Easing::SmoothStart2)
        .Move(Axis::Up, BobDuration, Easing::SmoothStart2)
        .Move(-Axis::Up, BobDuration, Easing::SmoothStart2)
        .Start();
    // The bob lasts 4 * 0.25 = 1 second and the swing 5, so this unbinding comes well after the
    // bob has ended.
    TweenExtensions::Tween(child, world, true)
        .RotateSwing(Euler(0.0f, 0.0f, 45.0f), 5.0f, 10)
        .UnbindEntity()
        .Start();
}

} // namespace

class TweenTestController::SetupSystem final : public System {
public:
    void Awake() override {
        for (int i : *cubesFilter) {
            AddTween(cubesFilter->GetEntity(i));
        }
        for (int i : *cubesRigidbodyFilter) {
            AddTween(cubesRigidbodyFilter->GetEntity(i));
        }
    }

private:
    void AddTween(Entity entity) {
        StartTour(entity);
        const auto children = TransformOf(entity).Children();
        if (children.size() >= 2) {
            StartBobAndSwing(children[1]->Owner(), *world);
        }
        StartTurn(entity);
    }

    // Excluding rigidbodies keeps the two filters disjoint; an entity in both would get its
    // sequences twice.
    Injected<Filter<TransformComp>::Exclude<RigidbodyComp>> cubesFilter{this};
    Injected<Filter<RigidbodyComp>> cubesRigidbodyFilter{this};
};

void TweenTestController::AddSystems() {
    constexpr int Group = 0;
    systemManager.AddSystem<LevelLoadingSystem>(Group);
    systemManager.AddSystem<SetupSystem>(Group);
    systemManager.AddSystem<TweenSystem>(Group);
}

} // namespace Vemor::Tween
