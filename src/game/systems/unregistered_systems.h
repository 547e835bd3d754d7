#pragma once

#include "bridge/components/collision_comps.h"
#include "ecs/system.h"
#include "game/names.h"

// Places for rules that the game does not have. No level registers them.
namespace VemorGame::Systems {

/// Visits the entities whose contacts began, and leaves them as they are.
class HumanInteractionSystem final : public System {
public:
    void Update() override {
        for ([[maybe_unused]] int i : *collisionEnterEventFilter) {
        }
    }

private:
    Injected<Filter<OnCollisionEnterEventComp>> collisionEnterEventFilter{this};
};

class PathSystem final : public System {
public:
    void Update() override {}
};

class NavAgentSystem final : public System {};

} // namespace VemorGame::Systems
