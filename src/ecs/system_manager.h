#pragma once

#include "ecs/injection.h"
#include "ecs/world.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vemor::Ecs {

class System;

/// Owns the systems of one world and runs them in order of registration. Add the systems, inject
/// the shared objects, call Awake once, then forward the engine's callbacks. An exception ends the
/// pass that it is thrown in. World::Destroy runs every system's OnDestroy.
class SystemManager final : public Engine::Tracked {
public:
    std::vector<std::unique_ptr<System>> systems;

    explicit SystemManager(World& world);
    ~SystemManager();

    /// Adding a system during a pass ends that pass with an InvalidOperationError.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system, int systemGroup) {
        return static_cast<T&>(Register(std::move(system), systemGroup));
    }

    template <std::default_initializable T>
    T& AddSystem(int systemGroup) {
        return static_cast<T&>(Register(std::unique_ptr<System>(new T()), systemGroup));
    }

    /// Offers an object, which may be null, to the Injected fields of type T or a base of T. The
    /// object is not owned, and must outlast the systems unless it is Tracked. Throws
    /// DuplicateKeyError for a second object of the same T.
    template <class T>
    void Inject(T* o) {
        Offer(Injection(o));
    }

    template <class T>
    void Inject(T& o) {
        Inject(&o);
    }

    template <class T>
    void Inject(Engine::Ref<T> o) {
        Inject(o.Get());
    }

    /// Fills every system's fields, which makes all the filters, and only then wakes the systems.
    void Awake();
    void Start();

    /// Renews the event entities; then, system by system, ticks its delayed calls and updates it.
    void Update();
    void FixedUpdate();
    void LateUpdate();

    /// These hold at once, also for the rest of a running pass.
    void EnableSystems(int systemGroup) { SetGroupActive(systemGroup, true); }
    void DisableSystems(int systemGroup) { SetGroupActive(systemGroup, false); }

    /// Makes an entity with the component `t` at the start of the next Update, and destroys it at
    /// the start of the one after, so that every system sees it exactly once.
    template <class T>
    void SendEvent(T t) {
        createEvents.emplace_back([t = std::move(t)](World& world) {
            const Entity entity = world.NewEntity();
            entity.AddComponent<T>() = t;
            return entity;
        });
    }

private:
    using CreateEvent = std::function<Entity(World&)>;

    System& Register(std::unique_ptr<System> system, int systemGroup);
    void Offer(const Injection& injection);
    void HandleInjections();
    void RenewEventEntities();
    void SetGroupActive(int systemGroup, bool active);
    void OnDestroy();

    template <class Visitor>
    void ForEachSystem(Visitor visit);
    void RunActiveSystems(void (System::*operation)());

    const Engine::Ref<World> world;
    const Engine::ListenerId destroyListener;
    std::vector<Injection> injections;
    std::vector<CreateEvent> createEvents;
    std::vector<Entity> eventEntities;
};

} // namespace Vemor::Ecs
