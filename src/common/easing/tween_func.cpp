/*
 * Maps progress between 0 and 1 to an eased value, without keeping any state. tweenTo picks the
 * curve for a type and passes on the extra parameters where a curve takes them. Many families
 * spell out only their ease-in and get the other two forms from Reversed and InThenOut, so a
 * change to such an ease-in changes all three. Sine and elastic write out each form, and bounce
 * starts from its ease-out.
 */
#include "common/easing/tween_func.h"

#include <cmath>
#include <numbers>

namespace strandix::TweenFunc {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDefaultPeriod = 0.3f;
constexpr float kInOutPeriod = 0.45f;
constexpr float kOvershoot = 1.70158f;
// About 1.525 times kOvershoot, for a curve that is squeezed into half the time and half the
// height.
constexpr float kInOutOvershoot = 2.5949094f;

// The curve run backwards, which makes an ease-out of an ease-in.
template <class Curve>
float Reversed(Curve curve, float time) {
    // With the square as curve, time 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - curve(1 - time);
}

// The ease-in for the first half, and its reverse for the second.
template <class Curve>
float InThenOut(Curve easeIn, float time) {
    const float doubled = 2 * time;
    // With the square, 0.25 gives 0.5 * 0.25 = 0.125 and 0.75 gives 1 - 0.125 = 0.875. The halves
    // meet at 0.5 as long as easeIn(1) is 1.
    return doubled < 1 ? 0.5f * easeIn(doubled) : 1 - 0.5f * easeIn(2 - doubled);
}

template <int Exponent>
float Power(float base) {
    float product = base;
    // The product starts with one factor in it, so the loop adds Exponent - 1 more.
    for (int i = 1; i < Exponent; ++i) product *= base;
    return product;
}

float Exponential(float time) {
    // Doubles with every tenth of the time and reaches 1 at time 1, but starts at 2^-10, about
    // 0.00098, and not at 0.
    return std::exp2(10 * (time - 1));
}

// One turn every period, a quarter of a turn late, so that it is -1 at time 0.
float Swing(float time, float period) {
    return std::sin((time - period / 4) * 2 * kPi / period);
}

float BackIn(float time, float overshoot) {
    // Gives 0 at 0 and 1 at 1 for any overshoot. In between it is negative while time is below
    // overshoot / (overshoot + 1), about 0.63 for kOvershoot.
    return time * time * ((overshoot + 1) * time - overshoot);
}

bool IsAtAnEnd(float time) {
    return time == 0 || time == 1;
}

}  // namespace

float tweenTo(float time, TweenType type, std::span<const float> easingParam) {
    using enum TweenType;
    // Used by the elastic curves alone. A custom curve reads the same list in its own way.
    const float period = easingParam.empty() ? kDefaultPeriod : easingParam[0];
    switch (type) {
        case CUSTOM_EASING: return customEase(time, easingParam);
        case Linear: return linear(time);
        case Sine_EaseIn: return sineEaseIn(time);
        case Sine_EaseOut: return sineEaseOut(time);
        case Sine_EaseInOut: return sineEaseInOut(time);
        case Quad_EaseIn: return quadEaseIn(time);
        case Quad_EaseOut: return quadEaseOut(time);
        case Quad_EaseInOut: return quadEaseInOut(time);
        case Cubic_EaseIn: return cubicEaseIn(time);
        case Cubic_EaseOut: return cubicEaseOut(time);
        case Cubic_EaseInOut: return cubicEaseInOut(time);
        case Quart_EaseIn: return quartEaseIn(time);
        case Quart_EaseOut: return quartEaseOut(time);
        case Quart_EaseInOut: return quartEaseInOut(time);
        case Quint_EaseIn: return quintEaseIn(time);
        case Quint_EaseOut: return quintEaseOut(time);
        case Quint_EaseInOut: return quintEaseInOut(time);
        case Expo_EaseIn: return expoEaseIn(time);
        case Expo_EaseOut: return expoEaseOut(time);
        case Expo_EaseInOut: return expoEaseInOut(time);
        case Circ_EaseIn: return circEaseIn(time);
        case Circ_EaseOut: return circEaseOut(time);
        case Circ_EaseInOut: return circEaseInOut(time);
        case Elastic_EaseIn: return elasticEaseIn(time, period);
        case Elastic_EaseOut: return elasticEaseOut(time, period);
        case Elastic_EaseInOut: return elasticEaseInOut(time, period);
        case Back_EaseIn: return backEaseIn(time);
        case Back_EaseOut: return backEaseOut(time);
        case Back_EaseInOut: return backEaseInOut(time);
        case Bounce_EaseIn: return bounceEaseIn(time);
        case Bounce_EaseOut: return bounceEaseOut(time);
        case Bounce_EaseInOut: return bounceEaseInOut(time);
        // A type without a case of its own eases like Sine_EaseInOut.
        default: return sineEaseInOut(time);
    }
}

float linear(float time) {
    return time;
}

float sineEaseIn(float time) {
    // A quarter of a cosine wave turned over: time 0.5 gives 1 - 0.707 = 0.293.
    return 1 - std::cos(time * kPi / 2);
}

float sineEaseOut(float time) {
    return std::sin(time * kPi / 2);
}

float sineEaseInOut(float time) {
    return -0.5f * (std::cos(kPi * time) - 1);
}

float quadEaseIn(float time) {
    return Power<2>(time);
}

float quadEaseOut(float time) {
    return Reversed(quadEaseIn, time);
}

float quadEaseInOut(float time) {
    return InThenOut(quadEaseIn, time);
}

float cubicEaseIn(float time) {
    return Power<3>(time);
}

float cubicEaseOut(float time) {
    return Reversed(cubicEaseIn, time);
}

float cubicEaseInOut(float time) {
    return InThenOut(cubicEaseIn, time);
}

float quartEaseIn(float time) {
    return Power<4>(time);
}

float quartEaseOut(float time) {
    return Reversed(quartEaseIn, time);
}

float quartEaseInOut(float time) {
    return InThenOut(quartEaseIn, time);
}

float quintEaseIn(float time) {
    return Power<5>(time);
}

float quintEaseOut(float time) {
    return Reversed(quintEaseIn, time);
}

float quintEaseInOut(float time) {
    return InThenOut(quintEaseIn, time);
}

float expoEaseIn(float time) {
    constexpr float kValueAtStart = 0.001f;
    // Taking 0.001 off cancels nearly all of the 0.00098 at which Exponential starts, so there is
    // no visible jump after the exact 0.
    return time == 0 ? 0 : Exponential(time) - kValueAtStart;
}

float expoEaseOut(float time) {
    // Reversed would give only about 0.999 here, so the end is set to exactly 1.
    return time == 1 ? 1 : Reversed(Exponential, time);
}

float expoEaseInOut(float time) {
    return InThenOut(Exponential, time);
}

float circEaseIn(float time) {
    // An arc of the unit circle: 0.6 gives 1 - 0.8 = 0.2. Time must not exceed 1, as the root of a
    // negative number is NaN.
    return 1 - std::sqrt(1 - time * time);
}

float circEaseOut(float time) {
    return Reversed(circEaseIn, time);
}

float circEaseInOut(float time) {
    return InThenOut(circEaseIn, time);
}

// Beyond 0 and 1 these go on by the same formula: the ease-in keeps growing past 1, the ease-out past 0.
float elasticEaseIn(float time, float period) {
    // The formula leaves a small remainder at time 0, so both ends are returned as they are.
    if (IsAtAnEnd(time)) return time;
    const float fromEnd = time - 1;
    // The swing doubles in size with each tenth of the time. It is -1 at the end, which the minus
    // sign turns into 1.
    return -std::exp2(10 * fromEnd) * Swing(fromEnd, period);
}

float elasticEaseOut(float time, float period) {
    if (IsAtAnEnd(time)) return time;
    // Starts at -1 + 1 = 0 and then swings around 1, losing half its size with each tenth of the
    // time.
    return std::exp2(-10 * time) * Swing(time, period) + 1;
}

float elasticEaseInOut(float time, float period) {
    if (IsAtAnEnd(time)) return time;
    const float fromMiddle = 2 * time - 1;
    // Swing divides by the period, so 0 is replaced. When tweenTo gets no parameter it passes 0.3,
    // so this value serves only an explicit 0.
    const float swing = Swing(fromMiddle, period == 0 ? kInOutPeriod : period);
    if (fromMiddle < 0) return -0.5f * std::exp2(10 * fromMiddle) * swing;
    // At the middle the swing is -1, and both branches give 0.5 there, so the curve has no break.
    return 0.5f * std::exp2(-10 * fromMiddle) * swing + 1;
}

float backEaseIn(float time) {
    return BackIn(time, kOvershoot);
}

float backEaseOut(float time) {
    return Reversed(backEaseIn, time);
}

float backEaseInOut(float time) {
    return InThenOut([](float t) { return BackIn(t, kInOutOvershoot); }, time);
}

float bounceEaseIn(float time) {
    // bounceTime is already an ease-out, so here it is the ease-in that is derived by reversal.
    return Reversed(bounceTime, time);
}

float bounceEaseOut(float time) {
    return bounceTime(time);
}

float bounceEaseInOut(float time) {
    return InThenOut(bounceEaseIn, time);
}

float bounceTime(float time) {
    // The fall and three ever lower hops, on a time line of 2.75.
    constexpr float kSpan = 2.75f;
    // 7.5625, which makes the first fall reach exactly 1 at time 1 / 2.75.
    constexpr float kGravity = kSpan * kSpan;
    const auto arc = [time](float peakTime, float peak) {
        // A parabola whose lowest value, peak, lies at peakTime / kSpan.
        return kGravity * Power<2>(time - peakTime / kSpan) + peak;
    };

    if (time < 1.0 / kSpan) return arc(0, 0);
    // The numbers of each hop are tied together so that it begins and ends at 1. This one runs
    // from 1 to 2 on the long time line, half a unit either side of 1.5, and 0.5 * 0.5 + 0.75 = 1.
    // A changed time needs a new peak.
    if (time < 2.0 / kSpan) return arc(1.5f, 0.75f);
    if (time < 2.5 / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float easeIn(float time, float rate) {
    return std::pow(time, rate);
}

float easeOut(float time, float rate) {
    // Undoes easeIn of the same rate and does not mirror it: at rate 2, 0.25 becomes 0.5. The rate
    // must not be 0.
    return std::pow(time, 1 / rate);
}

float easeInOut(float time, float rate) {
    return InThenOut([rate](float t) { return easeIn(t, rate); }, time);
}

float quadraticIn(float time) {
    return quadEaseIn(time);
}

float quadraticOut(float time) {
    return quadEaseOut(time);
}

float quadraticInOut(float time) {
    return quadEaseInOut(time);
}

float customEase(float time, std::span<const float> easingParam) {
    constexpr std::size_t kCoordinates = 8;
    // With fewer than eight numbers the progress comes back unchanged, as in linear.
    if (easingParam.size() < kCoordinates) return time;
    // Only the numbers at odd positions count, as the four control values; time itself serves as
    // the curve's parameter.
    return bezieratFunction(easingParam[1], easingParam[3], easingParam[5], easingParam[7], time);
}

float bezieratFunction(float a, float b, float c, float d, float t) {
    const float rest = 1 - t;
    // The four weights add up to 1, and the result is a at t = 0 and d at t = 1. Control values 0,
    // 0, 1, 1 give 0.375 + 0.125 = 0.5 at the middle.
    return Power<3>(rest) * a + 3 * t * Power<2>(rest) * b + 3 * Power<2>(t) * rest * c + Power<3>(t) * d;
}

}  // namespace strandix::TweenFunc
