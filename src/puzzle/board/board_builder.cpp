/*
 * Adds a board and its tutorial hand to the given object, and gives the board its host.
 */
#include "puzzle/board/board_builder.h"

#include "puzzle/pieces/templates/piece_templates.h"

namespace strandix {

Board& BuildBoard(SceneObject& object, Ref<IBoardHost> host) {
    auto& board = object.Add<Board>();
    board.m_HandTutorial = BuildTutorialHand(object);
    board.m_Host = host;
    return board;
}

}  // namespace strandix
