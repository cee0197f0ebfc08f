// Lists in which a dot appears at most once, in the order it was found.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace strandix {

class Dot;

inline bool Contains(const std::vector<Ref<Dot>>& dots, const Ref<Dot>& dot) {
    return std::ranges::find(dots, dot) != dots.end();
}

inline void AddOnce(std::vector<Ref<Dot>>& dots, const Ref<Dot>& dot) {
    if (!Contains(dots, dot)) dots.push_back(dot);
}

}  // namespace strandix
