// Assembles the board's object.
#pragma once

#include "puzzle/board/board.h"

namespace strandix {

// Gives an empty object the board and its tutorial hand. The pools must hold the piece templates by the time
// a level is built.
Board& BuildBoard(SceneObject& object, Ref<IBoardHost> host);

}  // namespace strandix
