// A map as a drawing: whether it fits the screen and reads clearly, and which maps share a shape.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "puzzle/levels/level_data.h"

namespace strandix::authoring {

// A sentence for everything that lies outside the board area, crowds something else or crosses it.
std::vector<std::string> LayoutFaults(const LevelData& level);

// Equal for maps with the same graph, however its nodes are numbered and placed. Two different graphs can
// share one, but only if they are very regular.
std::size_t GraphSignature(const LevelData& level);

}  // namespace strandix::authoring
