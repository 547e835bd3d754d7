/*
 * Pins down the edges of the timer: time is clamped to the duration, completion is reported by the
 * call after the one that reaches it, and a loop takes off one duration at most.
 */
#include "lib/core/timer.h"

#include <gtest/gtest.h>

namespace VemorLib::Utils {
namespace {

TEST(Timer, ReportsCompletionOneCallAfterReachingItsDuration) {
    Timer timer(1.0f);
    EXPECT_FALSE(timer.Update(0.75f));
    // Rises to 1 at half time and then falls: (1 - 0.75) * 2 = 0.5.
    EXPECT_EQ(timer.NormalizedTimePingPong(), 0.5f);
    EXPECT_FALSE(timer.Update(0.75f));
    EXPECT_TRUE(timer.Done());
    EXPECT_EQ(timer.TimePassed(), 1.0f);
    EXPECT_TRUE(timer.Update(0.75f));

    EXPECT_TRUE(Timer(0.0f).Update(0.1f));
    EXPECT_EQ(Timer(0.0f).NormalizedTime(), 1.0f);
}

TEST(Timer, FlagsTheFirstCompletionOncePerStart) {
    Timer timer(1.0f);
    const auto isFirst = [&] {
        bool first = true;
        timer.Update(1.0f, first);
        return first;
    };
    EXPECT_FALSE(isFirst());
    EXPECT_TRUE(isFirst());
    timer.ForceComplete();
    EXPECT_FALSE(isFirst());

    timer.Restart(5.0f);
    timer.ForceComplete();
    EXPECT_TRUE(isFirst());
    timer.Restart();
    // Restart without an argument keeps the duration of 5.
    EXPECT_EQ(timer.ToString(), "0/5");
}

TEST(Timer, LoopsAtMostOncePerCall) {
    Timer timer(2.0f);
    timer.UpdateLooped(4.5f);
    // 4.5 - 2 leaves 2.5, still over the duration; the next call takes off 2 more, and 0.5 / 2 =
    // 0.25.
    EXPECT_EQ(timer.TimePassed(), 2.5f);
    EXPECT_EQ(timer.NormalizedTime(), 1.0f);
    timer.UpdateLooped(0.0f);
    EXPECT_EQ(timer.NormalizedTime(), 0.25f);
}

} // namespace
} // namespace VemorLib::Utils
