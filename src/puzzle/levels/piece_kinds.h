// The kinds of colour, node and dot that the whole puzzle shares. Level files store these numbers.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/flow/dot_action.h"

namespace strandix {

// None marks a colourless line. Gray is also the look of every dot on a lost board.
enum class DotColor {
    None = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Yellow = 4,
    Purple = 5,
    Pink = 6,
    Orange = 7,
    Cyan = 8,
    Gray = 9,
};

// Rotation belongs to lines: a node given Rotate plays as a plain one.
enum class NodeType { None = 0, Freeze = 1, Rotate = 2, Portal = 3 };

// A frozen dot cannot be picked up; it leaves only through a match or a split.
enum class DotState { None = 0, Freeze = 1 };

// The enumerator's name; empty for a number that is no colour.
constexpr std::string_view NameOf(DotColor color) {
    constexpr std::array<std::string_view, 10> kNames{"None",   "Red",  "Green",  "Blue", "Yellow",
                                                      "Purple", "Pink", "Orange", "Cyan", "Gray"};
    const auto index = static_cast<std::size_t>(color);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace strandix
