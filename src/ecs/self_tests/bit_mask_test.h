#pragma once

#include "ecs/self_tests/test.h"

namespace Vemor::Ecs::Tests {

/// Bit sets hold their members and compare correctly, also when their lengths differ.
class BitMaskTest final : public Test {
private:
    void Check() override;
    void CheckRandomBits();
    void CheckComparisons();
};

} // namespace Vemor::Ecs::Tests
