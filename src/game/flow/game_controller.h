// The life cycle of a level. The controller is the one listener of the game states, and on each drives the
// board, the countdown, the screens, the constellation and the analytics records:
//
//     Init or Replay -> Play <-> Pause -> Win  -> end sequence -> win screen  -> Init
//                                      -> Lose -> fade         -> lose screen -> Continue or Replay
//
// The board, the countdown and the player raise states independently of each other, so three rules keep the
// player on one screen: an attempt's first outcome stands; from then on only its ending changes screens; and
// whatever resumes play first ends what is left of that ending.
//
// A time-out that comes while a move is still playing out waits for it, with no new move allowed: a move that
// cleared the board in time wins the level, and any other ending still counts as time up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/flow/game_state.h"
#include "engine/scene/component.h"
#include "game/flow/gameplay_analytic_data.h"
#include "puzzle/board/board_host.h"

namespace strandix {

class Board;
class Camera;
class UIManager;
class ZodiacAnimation;

class GameController : public Component, public IBoardHost {
public:
    void OnGameStateChanged(GameState gameState, std::string_view message);
    void OnRequestEndgameAnimationSkipped() { m_HasEndGameAnimation = false; }

    // Opens a progression level. One that has no map leaves the gameplay screen over an empty board.
    void GotoLevel(int levelIndex);
    void GotoMainMenu();
    // Turns the finished board into the sign's constellation, and then opens the win screen.
    Routine AwaitPlayEndGame();

    void TrackGameStart(const GameplayAnalyticData& analyticData) const;
    void TrackingGameCompleted(const GameplayAnalyticData& analyticData) const;
    void TrackingGameLose(const GameplayAnalyticData& analyticData, const std::string& reason) const;

    void ShakeCamera(int intensity, float duration) override;
    void ShowTutorialScreen() override;
    void HideTutorialScreen() override;
    void ShowGameplayScreen() override;

    Board* GetBoard() const { return m_Board.Get(); }

    Ref<ZodiacAnimation> m_ZodiacAimation;
    Ref<Board> m_Board;
    Ref<Camera> m_MainCamera;
    Ref<UIManager> m_UIManager;
    // The last state handled.
    GameState m_GameState = GameState::Init;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // game_controller.cpp
    void HandleInit();
    void HandleReplay();
    void HandleContinue();
    void HandleWin();
    void HandleLose(const std::string& reason);
    void HoldTimeOut();
    void SettleOutcome(GameState outcome);
    void ClearOutcome();
    template <class Screen>
    void ShowForBoard();

    // game_controller_endings.cpp
    void DrawWonSign();
    void PlayLoss(const std::string& reason);
    void DrawLostSign(const std::string& reason);
    void OpenLoseScreen(const std::string& reason);
    void ShowZodiac();
    void HideZodiac();

    GameplayAnalyticData m_AnalyticData;
    bool m_HasEndGameAnimation = false;
    // Win or Lose, once the attempt has ended.
    std::optional<GameState> m_Outcome;
    // The time is up, but a move is still playing out.
    bool m_TimeOutHeld = false;
    RoutineHandle m_EndSequence;
};

}  // namespace strandix
