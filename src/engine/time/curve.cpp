/*
 * Evaluates a keyed curve by easing between the two keys around a time.
 */
#include "engine/time/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace strandix {

float Curve::At(float time) const {
    // Finds the first key strictly later than `time`, so the divisor below is above zero.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == m_Keys.end()) return previous.value;
    return Lerp(previous.value, next->value,
                next->ease((time - previous.time) / (next->time - previous.time)));
}

}  // namespace strandix
