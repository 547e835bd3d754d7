/*
 * Pins the easing curves and the helpers around them to known values. The curve tests walk the
 * enum's name list, turn each value into a function and probe it; the interpolation tests feed a
 * curve or a plain time into blending, list sampling and time remapping. The tests share no state,
 * but the table in the first one must follow the enum's order.
 */
#include "easing/interpolations.h"
#include "engine/scene/fields.h"
#include "support/math_matchers.h"

#include <climits>

namespace Vemor::Tween {
namespace {

using namespace Easing;
using namespace Interpolations;
using Testing::IsNear;

TEST(Easing, EveryNameAndNumberLeadsToItsCurve) {
    const struct {
        std::string_view name;
        // The power curves can be worked out by hand: SmoothStart2 gives 0.25 squared, 1/16, and
        // SmoothStop2 gives 1 - 0.75 squared, 7/16.
        float atQuarter, atThreeQuarters;
    } curves[] = {
        {"Linear", 0.25f, 0.75f},
        {"SmoothStart2", 1 / 16.f, 9 / 16.f},
        {"SmoothStart3", 1 / 64.f, 27 / 64.f},
        {"SmoothStart4", 1 / 256.f, 81 / 256.f},
        {"SmoothStart5", 1 / 1024.f, 243 / 1024.f},
        {"SmoothStart6", 1 / 4096.f, 729 / 4096.f},
        {"SmoothStop2", 7 / 16.f, 15 / 16.f},
        {"SmoothStop3", 37 / 64.f, 63 / 64.f},
        {"SmoothStop4", 175 / 256.f, 255 / 256.f},
        {"SmoothStop5", 781 / 1024.f, 1023 / 1024.f},
        {"SmoothStop6", 3367 / 4096.f, 4095 / 4096.f},
        {"SmoothStart2Stop2", 1 / 8.f, 7 / 8.f},
        {"SmoothStart3Stop3", 1 / 16.f, 15 / 16.f},
        {"SmoothStart4Stop4", 1 / 32.f, 31 / 32.f},
        {"SmoothStart5Stop5", 1 / 64.f, 63 / 64.f},
        {"SmoothStart6Stop6", 1 / 128.f, 127 / 128.f},
        {"BounceIn", 0.0273438f, 0.5273438f},
        {"BounceOut", 0.4726563f, 0.9726563f},
        {"BounceInOut", 0.1171875f, 0.8828125f},
        {"ElasticIn", 0.0039063f, -0.125f},
        {"ElasticOut", 1.125f, 0.9960938f},
        {"ElasticInOut", 0.0f, 1.0f},
        {"Sin", 0.3826834f, 0.9238795f},
    };
    const auto names = NamesOf(EaseEnum{});
    ASSERT_EQ(names.size(), std::size(curves));
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(curves[i].name);
        EXPECT_EQ(names[i].name, curves[i].name);
        EXPECT_EQ(names[i].value, static_cast<EaseEnum>(i));

        const EasingFunction curve = GetEasingFunction(names[i].value);
        // ElasticInOut does not quite meet its ends: it starts at -1/2048 and finishes at 1 +
        // 1/2048.
        const float miss = curve == ElasticInOut ? 1 / 2048.f : 0.0f;
        EXPECT_NEAR(curve(0.0f), -miss, 1e-6f);
        EXPECT_NEAR(curve(0.25f), curves[i].atQuarter, 1e-6f);
        EXPECT_NEAR(curve(0.75f), curves[i].atThreeQuarters, 1e-6f);
        EXPECT_NEAR(curve(1.0f), 1.0f + miss, 1e-6f);
    }
}

TEST(Easing, NoCurveJumpsBetweenItsBranches) {
    // Neighbouring samples lie 0.0005 apart, so the limit of 0.01 allows a slope of 20 but catches
    // a larger step where two branches meet.
    constexpr int Steps = 2000;
    for (const auto& [name, value] : NamesOf(EaseEnum{})) {
        const EasingFunction curve = GetEasingFunction(value);
        for (float i = 0; i < Steps; ++i) {
            ASSERT_NEAR(curve(i / Steps), curve((i + 1) / Steps), 0.01f) << name << " at " << i;
        }
    }
}

TEST(Easing, AnUnknownNumberGivesAnEmptyFunctionThatFailsWhenCalled) {
    // The table above has 23 curves, numbered 0 to 22, so 23 is the first number past them.
    for (const int number : {23, -1, INT_MAX}) {
        const EasingFunction curve = GetEasingFunction(static_cast<EaseEnum>(number));
        EXPECT_FALSE(curve);
        EXPECT_THROW(curve(0.5f), NullReferenceError);
    }
}

TEST(Interpolations, OvershootWithTheirCurve) {
    // ElasticOut is 1.25 at 0.15, so the result passes the end value: 2 + 4 * 1.25 = 7.
    EXPECT_NEAR(Interpolate(2.0f, 6.0f, 0.15f, ElasticOut), 7.0f, 1e-5f);
    EXPECT_THAT(Interpolate(Vec2{}, Vec2(4, -8), 0.15f, ElasticOut), IsNear(Vec2(5, -10)));
    EXPECT_THAT(Interpolate(Vec3{}, Vec3(4.0f), 0.15f, ElasticOut), IsNear(Vec3(5.0f)));
}

TEST(Interpolations, SampleBlendsNeighboursAndRejectsTimesOutsideTheList) {
    const std::vector<Vec3> points{{0, 0, 0}, {2, 0, 0}, {2, 4, 6}};
    // Three points span two gaps: 0.75 * 2 = 1.5, halfway from the second point to the third.
    EXPECT_EQ(Sample(points, 0.75f), Vec3(2, 2, 3));
    EXPECT_EQ(Sample(points, NormalizedIdx(2, 3)), points[2]);
    EXPECT_EQ(Sample(std::vector<Vec2>{{1, 2}}, 0.6f), Vec3(1, 2, 0));
    EXPECT_THAT(Sample(std::vector{NoRotation, Euler(0, 120, 0)}, 0.25f), IsNear(Euler(0, 30, 0)));

    // NAN fails every ordered comparison, so a check for being below 0 or above 1 would let it
    // through.
    for (const float time : {-0.01f, 1.01f, 1e30f, NAN}) {
        EXPECT_THROW(Sample(points, time), IndexError) << time;
    }
    EXPECT_THROW(Sample(std::vector<Vec3>{}, 0.0f), IndexError);
}

TEST(Interpolations, RemapTimePeriodically) {
    EXPECT_EQ(PingPong(0.875f), 0.25f);
    EXPECT_EQ(Repeat(0.75f, 3), 0.25f);
    EXPECT_EQ(Repeat(-0.25f, 1), 0.75f);
    // Two repeats turn 0.625 into 1.25, whose fraction 0.25 is then doubled on the way up.
    EXPECT_EQ(PingPongRepeat(0.625f, 2), 0.5f);
    // A swing dips first, is back at 0.5 halfway, reaches 1 at three quarters and ends at 0.5.
    EXPECT_EQ(Swing(0.125f, 1), 0.25f);
    EXPECT_EQ(Swing(0.5f, 1), 0.5f);
    EXPECT_EQ(Swing(0.375f, 2), 1.0f);
    EXPECT_EQ(Swing(0.875f, 1), 0.75f);
    EXPECT_EQ(Swing(1.0f, 3), 0.5f);
}

} // namespace
} // namespace Vemor::Tween
