#include "ecs/self_tests/test_controller.h"

#include "ecs/self_tests/bit_mask_test.h"
#include "ecs/self_tests/entity_operations_test.h"
#include "ecs/self_tests/filter_events_test.h"
#include "ecs/self_tests/filter_value_test.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

#include <fmt/core.h>

#include <chrono>

namespace Vemor::Ecs::Tests {
namespace {

void RunTimed(Test&& test) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    test.Run();
    const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
    Engine::Log::Info(
        fmt::format("{} completed in {} ms", Engine::TypeName(typeid(test)), elapsed.count()));
}

} // namespace

void TestController::OnCreate() {
    RunTimed(EntityOperationsTest());
    RunTimed(FilterValueTest());
    RunTimed(FilterEventsTest());
    RunTimed(BitMaskTest());
}

} // namespace Vemor::Ecs::Tests
