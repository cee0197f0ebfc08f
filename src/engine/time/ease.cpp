/*
 * Plain easing formulas, several of them built from the quadratic ones.
 */
#include "engine/time/ease.h"

#include <cmath>
#include <numbers>

namespace strandix::Ease {

float Linear(float t) {
    return t;
}

float InQuad(float t) {
    return t * t;
}

float OutQuad(float t) {
    return t * (2 - t);
}

float InQuart(float t) {
    return InQuad(InQuad(t));
}

float InQuint(float t) {
    return t * InQuart(t);
}

float InOutSine(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}

float OutCirc(float t) {
    return std::sqrt(OutQuad(t));
}

float OutBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    const float left = t - 1;
    // At t = 0 `left` is -1 and the bracket comes to -1, giving 1 - 1 = 0. At t = 1 `left` is 0,
    // giving 1.
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

}  // namespace strandix::Ease
