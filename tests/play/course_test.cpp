// The proof of the sixty maps: the real game, played by pointer from a fresh install to the end of the
// course.
#include <gmock/gmock.h>

#include "play/whole_game.h"
#include "puzzle/levels/strandix_constants.h"

namespace strandix {
namespace {

using Course = WholeGame;

TEST_F(Course, AFreshInstallWinsEveryLevelWithinItsCountdown) {
    Launch();
    for (int level = 1; level <= StrandixConstants::MaxLevelMap; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        game->WaitForBoard();
        ASSERT_EQ(State().level, level);
        ASSERT_EQ(State().map, level);

        Solve();
        ASSERT_EQ(State().gameState, GameState::Win);
        EXPECT_GT(State().remaining, 0);

        game->Tap("OnButtonNextClicked");
        game->WaitUntil("the next level", [&] { return State().gameState != GameState::Win; });
    }
    EXPECT_EQ(State().level, StrandixConstants::MaxLevelMap + 1);
}

}  // namespace
}  // namespace strandix
