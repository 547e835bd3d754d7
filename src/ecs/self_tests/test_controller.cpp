/*
 * Runs the tests one after another when the controller is created. Each goes through RunTimed,
 * which measures it, logs the time and passes the outcome to the labels of the current scene. The
 * test's type name links the two, so a label has to read exactly that name.
 */
#include "ecs/self_tests/test_controller.h"

#include "ecs/self_tests/bit_mask_test.h"
#include "ecs/self_tests/entity_operations_test.h"
#include "ecs/self_tests/filter_events_test.h"
#include "ecs/self_tests/filter_value_test.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <chrono>

namespace Vemor::Ecs::Tests {
namespace {

using std::chrono::milliseconds;

/// Writes the outcome under each label of the scene that reads the test's name, and turns a failed
/// one red.
void ShowOutcome(const std::string& name, bool passed, milliseconds elapsed) {
    for (Engine::Ref<Engine::WorldText> label :
         Engine::Scene::Current().FindAll<Engine::WorldText>()) {
        // The new text no longer equals the bare name, so a label is filled in once.
        if (label->text == name) {
            label->text =
                fmt::format("{}\n{} in {} ms", name, passed ? "passed" : "failed", elapsed.count());
            if (!passed) {
                label->style.color = Engine::Colors::Red;
            }
        }
    }
}

// Takes the temporary by reference, so typeid sees the actual test class and not Test.
void RunTimed(Test&& test) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    const bool passed = test.Run();
    // Drops fractions: 1.9 ms is reported as 1 ms.
    const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
    const std::string name = Engine::TypeName(typeid(test));
    // Logged for failed tests too; their errors were logged by Assert.
    Engine::Log::Info(fmt::format("{} completed in {} ms", name, elapsed.count()));
    ShowOutcome(name, passed, elapsed);
}

} // namespace

void TestController::OnCreate() {
    RunTimed(EntityOperationsTest());
    RunTimed(FilterValueTest());
    RunTimed(FilterEventsTest());
    RunTimed(BitMaskTest());
}

} // namespace Vemor::Ecs::Tests
