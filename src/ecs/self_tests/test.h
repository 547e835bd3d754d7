#pragma once

#include <string_view>

namespace Vemor::Ecs::Tests {

/// A check of the framework that runs inside the game, on whatever device the game runs on.
class Test {
public:
    virtual ~Test() = default;

    /// False when an assertion failed.
    bool Run();

    /// A false condition is logged as an error and fails the run, which carries on.
    void Assert(bool condition, std::string_view message);

private:
    virtual void Check() = 0;

    bool passed = true;
};

} // namespace Vemor::Ecs::Tests
