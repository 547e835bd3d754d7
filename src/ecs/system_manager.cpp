/*
 * Drives the systems of one world through their callbacks. Awake fills the injected fields before
 * the first system runs, and the passes then visit the systems in order of registration through
 * ForEachSystem. Update also turns queued events into short-lived entities before any system is
 * updated. The world's OnDestroy signal leads to the systems' own OnDestroy.
 */
#include "ecs/system_manager.h"

#include "ecs/system.h"
#include "engine/core/errors.h"
#include "engine/core/frame_time.h"
#include "engine/core/type_name.h"

#include <fmt/core.h>

namespace Vemor::Ecs {

SystemManager::SystemManager(World& world)
    : world(world), destroyListener(world.OnDestroy.Add([this] { OnDestroy(); })) {}

SystemManager::~SystemManager() {
    // Handles to the manager expire first, before its members are destroyed.
    ExpireHandles();
    // The world may be gone already. If it is not, the listener must be removed, because it
    // captures `this`.
    if (world) {
        world->OnDestroy.Remove(destroyListener);
    }
}

template <class Visitor>
void SystemManager::ForEachSystem(Visitor visit) {
    if (!world) { // the filters that the systems point at went with it
        Engine::ThrowNullReference(typeid(World), true);
    }
    const std::size_t count = systems.size();
    for (std::size_t i = 0; i < count; ++i) {
        visit(*systems[i]);
        // Checked after each visit, so the system that added another one finishes its own turn,
        // and the ones after it are not run. The systems are held by pointer, so growth of the
        // vector does not move the running one.
        if (systems.size() != count) {
            throw Engine::InvalidOperationError(
                "a system was added while the systems were running");
        }
    }
}

void SystemManager::RunActiveSystems(void (System::*operation)()) {
    ForEachSystem([operation](System& system) {
        // Read right before each turn, so a system disabled by an earlier one is skipped in the
        // same pass.
        if (system.active) {
            (system.*operation)();
        }
    });
}

void SystemManager::Awake() {
    HandleInjections();
    RunActiveSystems(&System::Awake);
}

void SystemManager::Start() {
    RunActiveSystems(&System::Start);
}

void SystemManager::Update() {
    RenewEventEntities();
    ForEachSystem([](System& system) {
        // Ticked before `active` is read: an inactive system's calls still fire, and a call that
        // switches its system on or off decides about this very Update.
        system.TickDelayedCalls(Engine::Time::Delta());
        if (system.active) {
            system.Update();
        }
    });
}

void SystemManager::FixedUpdate() {
    RunActiveSystems(&System::FixedUpdate);
}

void SystemManager::LateUpdate() {
    RunActiveSystems(&System::LateUpdate);
}

void SystemManager::OnDestroy() {
    ForEachSystem([](System& system) { system.OnDestroy(); });
}

System& SystemManager::Register(std::unique_ptr<System> system, int systemGroup) {
    if (!system) {
        Engine::ThrowNullReference(typeid(System), false);
    }
    system->manager = this;
    system->world = world.Get();
    system->group = systemGroup;
    return *systems.emplace_back(std::move(system));
}

// Only the same type counts as a duplicate, so an object offered as a base and another offered as
// a derived class can stand side by side.
void SystemManager::Offer(const Injection& injection) {
    for (const Injection& earlier : injections) {
        if (earlier.Type() == injection.Type()) {
            throw Engine::DuplicateKeyError(
                fmt::format("a {} was already injected", Engine::TypeName(injection.Type())));
        }
    }
    injections.push_back(injection);
}

// Called from Awake alone, so systems and shared objects have to be added before it.
void SystemManager::HandleInjections() {
    for (const auto& system : systems) {
        for (InjectedField* field : system->injectedFields) {
            field->Fill(*world, injections);
        }
    }
}

// An event sent during Update 5 becomes an entity at the start of Update 6 and is destroyed at the
// start of Update 7. Destroying comes first, so the new entities are not caught by it.
void SystemManager::RenewEventEntities() {
    World& eventWorld = *world;
    for (const Entity entity : eventEntities) {
        // DestroyEntity ignores dead entities, so a system may destroy an event entity early.
        eventWorld.DestroyEntity(entity);
    }
    eventEntities.clear();

    for (const CreateEvent& create : createEvents) {
        eventEntities.push_back(create(eventWorld));
    }
    createEvents.clear();
}

// The state lives in the systems' own flags: an unknown group changes nothing, and a system
// registered later is not affected.
void SystemManager::SetGroupActive(int systemGroup, bool active) {
    for (const auto& system : systems) {
        if (system->group == systemGroup) {
            system->active = active;
        }
    }
}

} // namespace Vemor::Ecs
