#pragma once

#include "ecs/self_tests/test.h"

namespace Vemor::Ecs::Tests {

/// Components keep what is written to them, through AddComponent and through GetComponent.
class EntityOperationsTest final : public Test {
public:
    struct NumberComp1 {
        int number = 0;
    };

private:
    void Check() override;
};

} // namespace Vemor::Ecs::Tests
