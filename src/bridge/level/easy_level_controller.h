#pragma once

#include "bridge/names.h"
#include "ecs/system_manager.h"
#include "ecs/world.h"
#include "engine/scene/behaviour.h"

namespace Vemor::VemorEcsEngineIntegration {

/// The engine's way into a level. It owns the world and runs its systems from the frame loop; a
/// subclass only says which systems and shared objects there are.
class EasyLevelController : public Behaviour {
public:
    static constexpr bool RemakesTheScene = true; // it converts every binding of the scene

    World gameWorld;
    SystemManager systemManager{gameWorld};

    void OnCreate() override;
    void OnStart() override { systemManager.Start(); }
    void OnFixedStep() override { systemManager.FixedUpdate(); }
    void OnFrame() override { systemManager.Update(); }
    void OnLateFrame() override { systemManager.LateUpdate(); }
    void OnDestroy() override { gameWorld.Destroy(); }

protected:
    /// Offers the level's shared objects to the systems. Runs after AddSystems.
    virtual void OnInject() = 0;

    /// Adds the systems in their running order, LevelLoadingSystem first.
    virtual void AddSystems() = 0;
};

} // namespace Vemor::VemorEcsEngineIntegration
