#pragma once

#include "bridge/components/event_list.h"
#include "engine/physics/listeners.h"
#include "engine/scene/behaviour.h"

namespace Vemor::VemorEcsEngineIntegration::Components {

/// Keeps the contacts that the physics reports until CollisionSystem collects them.
class CollisionListenerMono final : public Behaviour, public ContactListener {
public:
    std::vector<Contact> onCollisionEnter = MakeEventList<Contact>();
    std::vector<Contact> onCollisionExit = MakeEventList<Contact>();

    void OnContactBegin(const Contact& contact) override { onCollisionEnter.push_back(contact); }
    void OnContactEnd(const Contact& contact) override { onCollisionExit.push_back(contact); }
};

/// Passes its object's contacts on to a listener elsewhere, for as long as that exists.
class CollisionListenerChildMono final : public Behaviour, public ContactListener {
public:
    Ref<CollisionListenerMono> triggerMono;

    void Describe(Fields& fields) override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

private:
    /// Not to a listener on the collider's body, which hears of the contact by itself.
    bool ShouldForward(const Contact& contact) const;
};

} // namespace Vemor::VemorEcsEngineIntegration::Components
