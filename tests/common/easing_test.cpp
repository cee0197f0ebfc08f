/*
 * Compares the easing curves with tabulated values, both through tweenTo, which picks a curve by
 * type, and by direct calls. Curve parameters, times outside zero to one and the interval that
 * turns frame times into an eased value are covered as well.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "common/easing/action_ease_interval.h"

namespace strandix {
namespace {

using namespace TweenFunc;
using enum TweenType;

// The table is rounded to five decimals, which alone can be off by 0.000005; the rest is room for
// float arithmetic.
constexpr double kClose = 2e-5;

TEST(Easing, EveryTypeFollowsItsCurve) {
    struct Case {
        TweenType type;
        double early;
        double late;
    };
    // The times 0.2 and 0.93 lie on either side of the middle, so both halves of the InOut curves
    // are sampled.
    const Case cases[] = {
        {Linear, 0.2, 0.93},
        {Sine_EaseIn, 0.04894, 0.89027},
        {Sine_EaseOut, 0.30902, 0.99396},
        {Sine_EaseInOut, 0.09549, 0.98796},
        {Quad_EaseIn, 0.04000, 0.86490},
        {Quad_EaseOut, 0.36000, 0.99510},
        {Quad_EaseInOut, 0.08000, 0.99020},
        {Cubic_EaseIn, 0.00800, 0.80436},
        {Cubic_EaseOut, 0.48800, 0.99966},
        {Cubic_EaseInOut, 0.03200, 0.99863},
        {Quart_EaseIn, 0.00160, 0.74805},
        {Quart_EaseOut, 0.59040, 0.99998},
        {Quart_EaseInOut, 0.01280, 0.99981},
        {Quint_EaseIn, 0.00032, 0.69569},
        {Quint_EaseOut, 0.67232, 1.00000},
        {Quint_EaseInOut, 0.00512, 0.99997},
        {Expo_EaseIn, 0.00291, 0.61457},
        {Expo_EaseOut, 0.75000, 0.99841},
        {Expo_EaseInOut, 0.00781, 0.99871},
        {Circ_EaseIn, 0.02020, 0.63244},
        {Circ_EaseOut, 0.60000, 0.99755},
        {Circ_EaseInOut, 0.04174, 0.99508},
        {Elastic_EaseIn, -0.00195, 0.06434},
        {Elastic_EaseOut, 1.12500, 0.99872},
        {Elastic_EaseInOut, 0.00781, 0.99914},
        {Back_EaseIn, -0.04645, 0.70134},
        {Back_EaseOut, 0.70580, 1.00741},
        {Back_EaseInOut, -0.09256, 1.02050},
        {Bounce_EaseIn, 0.06000, 0.96294},
        {Bounce_EaseOut, 0.30250, 0.98893},
        {Bounce_EaseInOut, 0.11375, 0.97536},
    };
    for (const auto& [type, early, late] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_NEAR(tweenTo(0.2f, type), early, kClose);
        EXPECT_NEAR(tweenTo(0.93f, type), late, kClose);
        // The slack is for the exponential curves. Expo_EaseIn follows 2^(10(t - 1)) - 0.001,
        // which gives 0.999 at t = 1 and so misses the end by 0.001.
        EXPECT_NEAR(tweenTo(0, type), 0, 0.0011);
        EXPECT_NEAR(tweenTo(1, type), 1, 0.0011);
    }
    // The end marker of the enumeration is no curve and falls back to sineEaseInOut.
    EXPECT_EQ(tweenTo(0.2f, TWEEN_EASING_MAX), sineEaseInOut(0.2f));
}

TEST(Easing, ParametersShapeTheCurvesThatTakeThem) {
    const float period[] = {0.5f};
    EXPECT_EQ(tweenTo(0.2f, Elastic_EaseOut, period), elasticEaseOut(0.2f, 0.5f));
    // A period of zero cannot be divided by and is replaced by 0.45.
    EXPECT_EQ(elasticEaseInOut(0.2f, 0), elasticEaseInOut(0.2f, 0.45f));
    EXPECT_NEAR(easeOut(0.125f, 3), 0.5, kClose);
    // Time is doubled and the second half mirrored: 0.75 becomes 1.5, and 1 - 0.5 * (2 - 1.5)^3 =
    // 0.9375.
    EXPECT_NEAR(easeInOut(0.75f, 3), 0.9375, kClose);

    // The second number of each pair is a control value of a cubic Bezier curve; the nines are
    // ignored. With 1, 2, 4 and 8 at 0.25 the terms are 0.421875 + 0.84375 + 0.5625 + 0.125 =
    // 1.953125. With too few numbers the time is returned as it is.
    const float points[] = {9, 1, 9, 2, 9, 4, 9, 8};
    EXPECT_NEAR(tweenTo(0.25f, CUSTOM_EASING, points), 1.953125, kClose);
    EXPECT_EQ(tweenTo(0.25f, CUSTOM_EASING), 0.25f);
    EXPECT_EQ(tweenTo(0.25f, CUSTOM_EASING, period), 0.25f);
}

TEST(Easing, ElasticCurvesGoOnByTheirFormulaBeyondZeroAndOne) {
    struct Case {
        float (*curve)(float, float);
        float time;
        float period;
        double value;
    };
    // Values are not clamped outside the range. For elasticEaseIn at 1.1 with period 0.3, the
    // power is 2^1 and the sine is that of 30 degrees, so the result is -2 * 0.5 = -1.
    const Case cases[] = {
        {elasticEaseIn, -0.2f, 0.3f, 0.0002441406},
        {elasticEaseIn, 1.1f, 0.3f, -1},
        {elasticEaseIn, 1.25f, 0.3f, 2.828427},
        {elasticEaseIn, 1.25f, 0.5f, -5.656854},
        {elasticEaseOut, -0.1f, 0.3f, 2},
        {elasticEaseOut, -0.25f, 0.3f, -1.828427},
        {elasticEaseOut, -0.25f, 0.5f, 6.656854},
        {elasticEaseOut, 1.2f, 0.3f, 0.999755859},
        {elasticEaseInOut, -0.1f, 0.45f, -0.0000610352},
        {elasticEaseInOut, 1.1f, 0.45f, 1.0000610352},
    };
    for (const auto& [curve, time, period, value] : cases) {
        SCOPED_TRACE(testing::Message() << time << " " << period);
        // The tolerance grows with the value, as float error does, and keeps a small fixed part
        // for results near zero.
        EXPECT_NEAR(curve(time, period), value, 1e-6 + 1e-5 * std::abs(value));
    }
    // Without parameters tweenTo uses a period of 0.3, so these repeat two rows of the table.
    EXPECT_NEAR(tweenTo(1.1f, Elastic_EaseIn), -1, 1e-4);
    EXPECT_NEAR(tweenTo(-0.1f, Elastic_EaseOut), 2, 1e-4);
}

TEST(EaseInterval, EachRunStartsAtZeroAndStopsAtOne) {
    ActionEaseInterval interval;
    interval.duration = 0.1f;
    interval.tweenType = Quad_EaseIn;
    for (int run = 0; run < 2; ++run) {
        // The first step marks the start and its 0.05 s is not counted. The second reaches half of
        // 0.1 s, and 0.5 squared is 0.25; the third would reach 1.3 and is held at 1. Without
        // Reset the second run would not start from zero.
        EXPECT_EQ(interval.Step(0.05f), 0);
        EXPECT_FLOAT_EQ(interval.Step(0.05f), 0.25f);
        EXPECT_FALSE(interval.IsFinished());
        EXPECT_EQ(interval.Step(0.08f), 1);
        EXPECT_TRUE(interval.IsFinished());
        interval.Reset();
    }

    interval.duration = 0;
    // A zero duration still returns 0 from its first step although it is finished, so a caller
    // must check IsFinished as well as the value.
    EXPECT_EQ(interval.Step(0.05f), 0);
    EXPECT_TRUE(interval.IsFinished());
}

}  // namespace
}  // namespace strandix
