// Arithmetic that stays defined whatever a file, the store or a service supplies.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace strandix {

// Toward zero, and no further than T reaches. Not-a-number gives 0.
template <std::signed_integral T = int>
T Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

// One more, except that the largest int stays as it is.
constexpr int OneMore(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace strandix
