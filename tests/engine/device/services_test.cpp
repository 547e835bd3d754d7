/*
 * Checks that haptic pulses reach a motor only while one is set and haptics are switched on, and
 * that analytics events become log lines.
 */
#include "engine/device/analytics.h"
#include "engine/device/haptics.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

class RecordingMotor final : public HapticMotor {
public:
    void Play(HapticPulse pulse) override { pulses.push_back(pulse); }

    std::vector<HapticPulse> pulses;
};

TEST(HapticsTest, PlaysOnlyWithAMotorAndWhileSwitchedOn) {
    Haptics haptics;
    EXPECT_FALSE(haptics.IsSupported());
    haptics.Play(HapticPreset::Selection);

    auto motor = std::make_unique<RecordingMotor>();
    // Taken before the motor is moved away. Moving the unique_ptr leaves the motor where it is, so
    // the reference holds while haptics owns it.
    const std::vector<HapticPulse>& pulses = motor->pulses;
    haptics.SetMotor(std::move(motor));
    EXPECT_TRUE(haptics.IsSupported());
    haptics.Play(HapticPreset::SoftImpact);
    haptics.SetEnabled(false);
    haptics.Play(HapticPreset::Failure);

    // Selection came before there was a motor and was dropped, not saved up for it.
    EXPECT_THAT(pulses, ElementsAre(PulseOf(HapticPreset::SoftImpact)));
}

TEST(AnalyticsTest, TheDefaultWritesToTheLog) {
    Testing::LogCapture log;
    LogAnalytics analytics;

    Analytics::Current().GameStarted("3");
    // The score 0.0f is printed as a plain 0.
    Analytics::Current().GameFinished(true, 0.0f, "3");

    EXPECT_THAT(log.infos, ElementsAre("analytics: game started, level 3",
                                       "analytics: game finished, completed, score 0, level 3"));
}

} // namespace
} // namespace Engine
