#include "ecs/self_tests/custom_reset_test.h"
#include "ecs/self_tests/test_controller.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Vemor::Ecs {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(SelfTests, TheControllerRunsFourInOrderAndAllPass) {
    Testing::LogCapture log;
    Engine::Scene scene;
    scene.CreateObject()->AddComponent<Tests::TestController>();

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
            Assert(false, "wrong");
            Assert(true, "right");
        }
    };
    Testing::LogCapture log;
    EXPECT_FALSE(Doomed().Run());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Doomed failed: wrong"));
}

} // namespace
} // namespace Vemor::Ecs
