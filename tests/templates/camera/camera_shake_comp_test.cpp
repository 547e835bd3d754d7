/*
 * Checks the table of offsets that a shake fills in at its start and how playback blends between
 * its entries.
 */
#include "templates/camera/camera_shake_comp.h"

#include "engine/math/random.h"
#include "support/math_matchers.h"

namespace VemorGame::CameraSystems {
namespace {

using Testing::IsNear;

TEST(CameraShakeCompTest, ThePunchFadesAsTheJitterGrows) {
    for (const Vec3 punch : {Vec3(0), Vec3(1, 2, 3)}) {
        CameraShakeComp shake;
        // Stale values show that starting a shake overwrites the entries it uses.
        shake.offsets.fill(Vec3(9)); // left by an earlier shake
        Random::Seed(5);
        if (punch == Vec3(0)) {
            shake.RandomShake(1, 2, 6);
        } else {
            shake.PunchShake(punch, 1, 2, 6);
        }

        // The same seed replays the numbers the shake drew, so the draws below must keep its
        // order: size first, then direction.
        Random::Seed(5);
        int entry = 0;
        // Growth is 1 - (1 - t)^2 for t in quarters: at t = 0.25 it is 1 - 0.5625 = 0.4375. The
        // sixth entry is outside this curve and is zero.
        for (const float growth : {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}) {
            const float size = Random::Value() * 2;
            const Vec3 jitter = Random::UnitVector() * size;
            EXPECT_THAT(shake.offsets[entry++], IsNear(Lerp(punch, jitter, growth)));
        }
        EXPECT_EQ(shake.offsets[0], punch);
        EXPECT_EQ(shake.offsets[5], Vec3(0));
    }
}

TEST(CameraShakeCompTest, AnyNumberOfSamplesGivesAPlayableShake) {
    // The number of samples is clamped to 3 to 16.
    for (const auto& [asked, used] : {std::pair{-1, 3}, {0, 3}, {2, 3}, {16, 16}, {17, 16}}) {
        CameraShakeComp shake;
        shake.PunchShake(Axis::Up, 1, 1, asked);
        EXPECT_EQ(shake.nSamples, used);
        EXPECT_EQ(shake.CurrentOffset(), Axis::Up) << asked;
        shake.timer.ForceComplete();
        EXPECT_EQ(shake.CurrentOffset(), Vec3(0)) << asked;
    }
}

TEST(CameraShakeCompTest, EachEntryHasAnEqualShareOfTheTimeAndTheLastIsHeld) {
    CameraShakeComp shake;
    shake.offsets = {Vec3(8), Vec3(4), Vec3(-2), Vec3(0)};
    shake.nSamples = 4;
    // Four entries over 4 s get one second each. At 2.5 s the offset is halfway from -2 to 0, so
    // -1; after 3 s the last entry has no successor and is held.
    for (const auto& [time, offset] :
         {std::pair{0.0f, 8}, {0.5f, 6}, {1.0f, 4}, {2.5f, -1}, {3.0f, 0}, {3.5f, 0}}) {
        shake.timer.Restart(4);
        shake.timer.Update(time);
        EXPECT_THAT(shake.CurrentOffset(), IsNear(Vec3(offset))) << time;
    }
}

} // namespace
} // namespace VemorGame::CameraSystems
