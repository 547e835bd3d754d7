#pragma once

#include "engine/scene/behaviour.h"

namespace Vemor::Ecs::Tests {

/// Runs the self-tests when it is created, and logs how long each one took. A label of the scene
/// that reads a test's name also shows whether the test passed.
class TestController final : public Engine::Behaviour {
public:
    void OnCreate() override;
};

} // namespace Vemor::Ecs::Tests
