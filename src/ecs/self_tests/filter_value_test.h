#pragma once

#include "ecs/self_tests/test.h"

namespace Vemor::Ecs::Tests {

/// Filters hold the right rows and values through mass creation and random destruction.
class FilterValueTest final : public Test {
public:
    /// Tells which entity and which type it was made for.
    template <int Offset>
    struct NumberedComp {
        int n = 0;

        NumberedComp() = default;
        explicit NumberedComp(int entityIdx) : n(entityIdx + Offset) {}

        bool BelongsTo(int entityIdx) const { return n == entityIdx + Offset; }
    };

    using Comp1 = NumberedComp<1>;
    using Comp2 = NumberedComp<2>;
    using Comp3 = NumberedComp<3>;
    using Comp4 = NumberedComp<4>;
    using Comp5 = NumberedComp<5>;
    struct Comp6 {};

private:
    class TestSystem;

    void Check() override;
};

} // namespace Vemor::Ecs::Tests
