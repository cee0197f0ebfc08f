// Level files on disk. They are written with one node or line to a line of text, to be edited by hand.
#pragma once

#include <filesystem>
#include <string>

#include "puzzle/levels/level_data.h"

namespace strandix::authoring {

// Throws std::runtime_error, with a reason fit to show, for a file that the game would refuse.
LevelData LoadLevelFile(const std::filesystem::path& file);

// Leaves out whatever is empty or has its default.
std::string LevelText(const LevelData& level);

}  // namespace strandix::authoring
