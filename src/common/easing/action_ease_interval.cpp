/*
 * Adds up the time of a run and passes its share of the duration through the chosen curve.
 */
#include "common/easing/action_ease_interval.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/math.h"

namespace strandix {

float ActionEaseInterval::Step(float dt) {
    _elapsed = std::exchange(_firstTick, false) ? 0 : _elapsed + dt;
    // The tiny divisor keeps a zero duration from giving 0 / 0: the first step yields 0, and later
    // ones are clamped to 1.
    const float progress = _elapsed / std::max(duration, std::numeric_limits<float>::denorm_min());
    return TweenFunc::tweenTo(Clamp01(progress), tweenType, easingParam);
}

void ActionEaseInterval::Reset() {
    _elapsed = 0;
    _firstTick = true;
}

}  // namespace strandix
