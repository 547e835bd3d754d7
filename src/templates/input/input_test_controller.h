#pragma once

#include "ecs/system_manager.h"
#include "ecs/world.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_text.h"

/// Runs a scene that shows what the joystick, the slide reader and the swipe detector make of the
/// pointer. Its systems need only the per-frame pass.
class InputTestController final : public Engine::Behaviour {
public:
    static constexpr bool RemakesTheScene = true; // it converts every binding of the scene

    Vemor::Ecs::World gameWorld;
    Vemor::Ecs::SystemManager systemManager{gameWorld};

    Engine::Ref<Engine::Transform> playerTransform; // lifted and turned by the joystick
    Engine::Ref<Engine::Transform> sensitivityIndicatorTransform; // mirrors the knob on the ground
    Engine::Ref<Engine::Transform> slideTransform;                // moves a unit for each inch
    Engine::Ref<Engine::UiText> swipeText;

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override { systemManager.Update(); }

private:
    class TestSystem;
};
