// Winning and losing. The board only reports the outcome; the level flow ends the play.
#include <utility>

#include "common/flow/event_delegate.h"
#include "common/time/yield_delay.h"
#include "puzzle/board/board.h"
#include "puzzle/pieces/dots/dot_theme3.h"

namespace strandix {

// Of several requests in a row only the last counts.
void Board::InternalCheckBoardCondition() {
    CleanCheckBoardCondition();
    m_EndgameCoroutine = StartRoutine(DelayCheckBoardCondition());
}

void Board::CleanCheckBoardCondition() {
    std::exchange(m_EndgameCoroutine, {}).Stop();
}

Routine Board::DelayCheckBoardCondition() {
    co_await YieldDelay::Scaled::WaitFor_0_Point_50_Sec;

    // A resolution may yet bring dots back or free a node, and asks again when it ends.
    if (m_RunningResolutions > 0) co_return;

    if (m_DotHandlers.empty()) {
        EventDelegate::GameStateChanged.Raise(GameState::Win, "");
    } else if (!HasFreeNode()) {
        EventDelegate::GameStateChanged.Raise(GameState::Lose, "out_of_move");
    }
}

void Board::DisplayBoardLoseState() {
    m_IsLost = true;
    for (const auto& dot : m_DotHandlers) Dress(*dot);
}

void Board::DisplayBoardContinueState() {
    m_IsLost = false;
    for (const auto& dot : m_DotHandlers) Dress(*dot);
}

void Board::Dress(Dot& dot) const {
    auto* skeletal = dynamic_cast<DotTheme3*>(&dot);
    if (!skeletal) return;

    if (m_IsLost) {
        skeletal->ApplyDotSkin(DotColor::Gray);
    } else {
        skeletal->ApplyDotSkin(dot.dotColors);
    }
}

}  // namespace strandix
