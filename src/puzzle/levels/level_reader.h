// Turns the text of a level file into records that the board can build without further checks.
#pragma once

#include <string_view>

#include "puzzle/levels/level_data.h"

namespace strandix {

// Throws std::runtime_error, with a reason fit to show, for text that is not a playable level.
// In what it returns, node indices are unique and below 100, every index that is named exists, every
// rotating line has a target, and every portal lies on a cycle of portals.
LevelData ReadLevel(std::string_view json);

}  // namespace strandix
