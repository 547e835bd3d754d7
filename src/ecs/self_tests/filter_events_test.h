#pragma once

#include "ecs/self_tests/test.h"

namespace Vemor::Ecs::Tests {

/// An entity joins and leaves a filter as its components come and go.
class FilterEventsTest final : public Test {
private:
    void Check() override;
};

} // namespace Vemor::Ecs::Tests
