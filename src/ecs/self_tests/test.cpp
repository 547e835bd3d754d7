/*
 * Runs a test's Check and reduces its assertions to one result, which a failure can only lower.
 */
#include "ecs/self_tests/test.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

#include <fmt/core.h>

namespace Vemor::Ecs::Tests {

bool Test::Run() {
    // Clears the result of an earlier run.
    passed = true;
    Check();
    return passed;
}

void Test::Assert(bool condition, std::string_view message) {
    if (!condition) {
        passed = false;
        Engine::Log::Error(fmt::format("{} failed: {}", Engine::TypeName(typeid(*this)), message));
    }
}

} // namespace Vemor::Ecs::Tests
