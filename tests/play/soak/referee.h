// What must hold however the game is played. The referee is shown every frame, throws std::runtime_error at
// the first thing that is wrong, and counts what the play has reached.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/driver.h"
#include "support/recorders.h"

namespace strandix {

using Tally = std::map<std::string, int, std::less<>>;

class Referee {
public:
    // The level that the next start of the game must find. Otherwise it is the last one seen.
    void ExpectLevel(int level) { m_Level = level; }
    int Level() const { return m_Level; }

    void WatchLaunch();
    void WatchFrame(const Driver& game);
    void WatchScreen(const GameSnapshot& state);
    // For a level in play that has been left alone for long enough.
    void InspectBoard(const Driver& game);
    void InspectPicture(const DrawList& picture);

    void Count(std::string_view what) { ++m_Tally[std::string(what)]; }
    const Tally& Reached() const { return m_Tally; }

private:
    void WatchProgress(int level);
    void WatchTimeUp(const GameScene& scene);
    void WatchState(const GameSnapshot& state);

    LogRecorder m_Log;
    Tally m_Tally;
    int m_Level = 1;
    GameState m_State = GameState::Init;
    bool m_HasWon = false;
    // The time ran out while a move was still playing out, and the attempt has not ended yet.
    bool m_TimeUpInMove = false;
    // The developer panel may go to any level and declare any outcome.
    bool m_PanelWasOpen = false;
};

}  // namespace strandix
