#pragma once

#include "ecs/dynamic_array.h"
#include "ecs/injected.h"
#include "ecs/system_manager.h"
#include "ecs/world.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vemor::Ecs {

struct DelayedAction {
    float timer = 0.0f; // seconds left
    std::function<void()> action;
};

/// A piece of a level's behaviour, run by a SystemManager. It declares the filters and shared
/// objects that it needs as Injected members.
class System {
    friend InjectedField;
    friend SystemManager;

    std::vector<InjectedField*> injectedFields; // first, because the members below enlist in it

public:
    /// Selects the system for SystemManager::EnableSystems and DisableSystems.
    int group = 0;

    /// An inactive system is skipped by every pass but OnDestroy. Its delayed calls still fire.
    bool active = true;

    /// Both are set at registration, so not yet in the constructor.
    Injected<World> world;
    Injected<SystemManager> manager;

    DynamicArray<DelayedAction> callLaterActions;

    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    /// Runs `action` just before this system's Update, once `duration` seconds have passed. It
    /// cannot be cancelled. If it throws, it is tried again in the next frame.
    void CallLater(float duration, std::function<void()> action);

    /// See SystemManager::SendEvent.
    template <class T>
    void SendEvent(T t) {
        manager->SendEvent(std::move(t));
    }

protected:
    System();

private:
    void TickDelayedCalls(float deltaTime);
    void FireDelayedCall(int i);
};

} // namespace Vemor::Ecs
