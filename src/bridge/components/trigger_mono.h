#pragma once

#include "bridge/components/event_list.h"
#include "engine/physics/listeners.h"
#include "engine/scene/behaviour.h"

namespace Vemor::VemorEcsEngineIntegration::Components {

class TriggerChildMono;

/// Keeps the trigger entries and exits that the physics reports until TriggerSystem collects them.
class TriggerMono final : public Behaviour, public TriggerListener {
public:
    std::vector<Ref<Collider>> enteredColliders = MakeEventList<Ref<Collider>>();
    std::vector<Ref<Collider>> exitedColliders = MakeEventList<Ref<Collider>>();

    /// Puts a forwarder beside a collider, unless its reports arrive here already. The forwarder
    /// is destroyed with this listener. On an object that is not active yet, that waits until this
    /// listener is created, since only a created listener hears of its own destruction.
    void ListenTo(Collider& collider);

    void OnTriggerEnter(Ref<Collider> other) override { enteredColliders.push_back(other); }
    void OnTriggerExit(Ref<Collider> other) override { exitedColliders.push_back(other); }
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool Hears(const Object& object) const;

    bool created = false;
    std::vector<Ref<Collider>> awaitedColliders; // to listen to once created
    std::vector<Ref<TriggerChildMono>> forwarders;
};

/// Passes its object's trigger reports on to a listener elsewhere, while that one is live.
class TriggerChildMono final : public Behaviour, public TriggerListener {
public:
    Ref<TriggerMono> triggerMono;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

} // namespace Vemor::VemorEcsEngineIntegration::Components
