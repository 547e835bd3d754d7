#pragma once

#include "ecs/self_tests/test.h"

#include <optional>
#include <vector>

namespace Vemor::Ecs::Tests {

/// Functions that are merely named like hooks are not hooks. TestController does not run this one.
class CustomResetTest final : public Test {
public:
    /// Derives from neither hook marker, so its pool calls none of these.
    struct Comp1 {
        std::optional<std::vector<int>> numbers;

        static void CustomReset(Comp1& comp) { comp.numbers.value().clear(); }
        static Comp1 CustomCreate() { return {std::vector<int>()}; }
        static void CustomAssignment() {}
    };

private:
    void Check() override;
};

} // namespace Vemor::Ecs::Tests
