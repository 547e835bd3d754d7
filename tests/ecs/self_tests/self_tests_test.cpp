/*
 * Runs the ECS self tests directly, checking the order and wording of what they log, and through a
 * demo scene whose labels must report a pass. A test class defined here that is bound to fail
 * covers the other outcome, where Run returns false and the reason goes to the error log.
 */
#include "ecs/self_tests/component_types.h"
#include "ecs/self_tests/custom_reset_test.h"
#include "ecs/self_tests/test_controller.h"
#include "engine/assets/scene_loader.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Vemor::Ecs {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::MatchesRegex;

TEST(SelfTests, TheControllerRunsFourInOrderAndAllPass) {
    Testing::LogCapture log;
    Engine::Scene scene;
    scene.CreateObject()->AddComponent<Tests::TestController>();

    // The duration differs from run to run, so the pattern fixes only the test's name and the form
    // of the time.
    const auto timing = [](std::string name) {
        return MatchesRegex(name + " completed in [0-9]+ ms");
    };
    EXPECT_THAT(log.infos, ElementsAre(timing("EntityOperationsTest"), timing("FilterValueTest"),
                                       timing("FilterEventsTest"), timing("BitMaskTest")));
    EXPECT_TRUE(Tests::CustomResetTest().Run());
}

TEST(SelfTests, AFailedAssertionIsLoggedAndFailsTheRun) {
    class Doomed final : public Tests::Test {
        void Check() override {
            // A later assertion that holds must not hide this one: Run still returns false, and
            // exactly one error is logged.
            Assert(false, "wrong");
            Assert(true, "right");
        }
    };
    Testing::LogCapture log;
    EXPECT_FALSE(Doomed().Run());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Doomed failed: wrong"));
}

class SelfTestsSceneTest : public Testing::EngineTest {};

TEST_F(SelfTestsSceneTest, EachTestsLabelShowsThatItPassed) {
    RegisterComponentTypes(runtime.Components());
    ASSERT_TRUE(Engine::SceneLoader::Current().LoadNow("scenes/demos/ecs_self_tests.json"));
    std::vector<std::string> texts;
    for (Engine::Ref<Engine::WorldText> label : scene.FindAll<Engine::WorldText>()) {
        texts.push_back(label->text);
    }
    const auto passed = [](std::string name) {
        return MatchesRegex(name + "\npassed in [0-9]+ ms");
    };
    // A superset match leaves the scene free to hold other labels, in whatever order they are
    // found.
    EXPECT_THAT(texts, IsSupersetOf({passed("EntityOperationsTest"), passed("FilterValueTest"),
                                     passed("FilterEventsTest"), passed("BitMaskTest")}));
}

} // namespace
} // namespace Vemor::Ecs
