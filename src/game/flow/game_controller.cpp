/*
 * Turns each game state it hears into work on the board, the countdown, the screens and the
 * analytics data. OnGameStateChanged hands the states to handlers that share m_Outcome and
 * m_TimeOutHeld: SettleOutcome sets the first and drops the second when an attempt ends, and
 * ClearOutcome empties both before a level opens or continues. The record of a win or a loss has
 * to follow SettleOutcome, which fills in the times it reports. A time-out held back during a move
 * is finished by OnUpdate, not by an event.
 */
#include "game/flow/game_controller.h"

#include "collections/zodiac/zodiac_animation.h"
#include "collections/zodiac/zodiac_progression.h"
#include "common/flow/event_delegate.h"
#include "common/time/time_manager.h"
#include "game/screens/level/ui_gameplay.h"
#include "game/screens/level/ui_timer.h"
#include "game/screens/level/ui_tutorial.h"
#include "game/screens/level/ui_win_level.h"
#include "game/screens/menus/ui_collection.h"
#include "game/screens/menus/ui_main_menu.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/game_manager.h"
#include "puzzle/board/board.h"

namespace strandix {
namespace {

constexpr float kContinueMinutes = 0.5f;

// Null until the first level has been built.
ITimeWorker* Countdown() {
    return TimeManager::Instance->GetTimeWorker(UITimer::kWorkerId).Get();
}

// Does nothing while there is no countdown, so the first GotoLevel can call it before a level has
// been built.
void SetCountdownPaused(bool paused) {
    if (ITimeWorker* countdown = Countdown()) countdown->SetPaused(paused);
}

}  // namespace

void GameController::OnStart() {
    EventDelegate::GameStateChanged.Subscribe(*this, &GameController::OnGameStateChanged);
    EventDelegate::RequestEndGameSkipped.Subscribe(*this, &GameController::OnRequestEndgameAnimationSkipped);
}

void GameController::OnGameStateChanged(GameState gameState, std::string_view message) {
    Log::Info("OnGameStateChanged {}", NameOf(gameState));
    switch (gameState) {
        case GameState::Init: HandleInit(); break;
        case GameState::Play:
            // A held time-out or a standing outcome keeps the board locked, even if Play is raised
            // again.
            if (!m_Outcome && !m_TimeOutHeld) m_Board->m_InputEnabled = true;
            break;
        case GameState::Pause: m_Board->m_InputEnabled = false; break;
        case GameState::Replay: HandleReplay(); break;
        case GameState::Continue:
            if (m_Outcome) HandleContinue();
            break;
        case GameState::Win:
            if (!m_Outcome) HandleWin();
            break;
        case GameState::Lose:
            if (m_Outcome) break;
            if (m_TimeOutHeld) {
                // Time ran out first; only a win could still change that.
                HandleLose(UITimer::kTimeOut);
            } else if (message == UITimer::kTimeOut && m_Board->IsResolving()) {
                HoldTimeOut();
                // Returning here leaves m_GameState as it was, because the attempt is not lost
                // yet. OnUpdate sets it once the move is over.
                return;
            } else {
                HandleLose(std::string(message));
            }
            break;
        case GameState::InitPlay:
        case GameState::Resume: break;
    }
    // A late outcome counts as a repeat of the one that stands.
    const bool isOutcome = gameState == GameState::Win || gameState == GameState::Lose;
    // With a win standing, a later Lose leaves m_GameState at Win. States other than Win and Lose
    // are stored as they come.
    m_GameState = isOutcome ? m_Outcome.value_or(gameState) : gameState;
}

// The board raises Win itself if the move clears it. Otherwise the time-out stands once the move is over.
void GameController::OnUpdate() {
    // A win during the move goes through SettleOutcome, which drops m_TimeOutHeld, so the loss
    // below is not reached.
    if (!m_TimeOutHeld || m_Outcome || m_Board->IsResolving()) return;
    HandleLose(UITimer::kTimeOut);
    m_GameState = GameState::Lose;
}

void GameController::HoldTimeOut() {
    m_TimeOutHeld = true;
    m_Board->m_InputEnabled = false;
}

void GameController::HandleInit() {
    m_Board->Release();
    const int level = User().GetProgressionLevel();
    m_AnalyticData.levelIndex = level;
    m_AnalyticData.sessionStartTime = TimeManager::NowUtcTicks();
    // After a replay the count stays above zero until a win, so the level keeps its first start
    // time and sends no second game_start.
    if (m_AnalyticData.retryCount == 0) {
        m_AnalyticData.levelStartTime = m_AnalyticData.sessionStartTime;
        TrackGameStart(m_AnalyticData);
    }
    if (level > UserContext::kFirstLevel && !GameManager::Instance->IsAdBannerShowing()) {
        GameManager::Instance->ActiveBannerAd();
    }
    // Undoes a skip asked for in an earlier ending; otherwise the next win would go without its
    // animation too.
    m_HasEndGameAnimation = true;
    GotoLevel(level);
}

void GameController::HandleReplay() {
    ++m_AnalyticData.retryCount;
    m_AnalyticData.continueCount = 0;
    TrackingGameLose(m_AnalyticData, UITimer::kTimeOut);
    m_Board->Release();
    GotoLevel(User().GetProgressionLevel());
}

void GameController::HandleContinue() {
    // Must come first: it brings back the board object that PlayLoss hid, and empties m_Outcome so
    // that a new time-out can count.
    ClearOutcome();
    SetCountdownPaused(false);
    m_UIManager->ActiveUI<UIGameplay>(false, false)->AddMoreDuration(kContinueMinutes);
    m_Board->m_InputEnabled = true;
    m_Board->DisplayBoardContinueState();
    // A count above zero makes OpenLoseScreen pass false to Setup at the next loss.
    ++m_AnalyticData.continueCount;
}

void GameController::HandleWin() {
    SettleOutcome(GameState::Win);
    m_EndSequence = StartRoutine(AwaitPlayEndGame());
    m_AnalyticData.gameResult = GameResult::Win;
    TrackingGameCompleted(m_AnalyticData);
    // Back at zero, this lets the next HandleInit send game_start and take a new level start time.
    m_AnalyticData.retryCount = 0;
    m_AnalyticData.continueCount = 0;
}

void GameController::HandleLose(const std::string& reason) {
    SettleOutcome(GameState::Lose);
    m_Board->m_InputEnabled = false;
    m_Board->DisplayBoardLoseState();
    PlayLoss(reason);
    m_AnalyticData.gameResult = GameResult::Lose;
    TrackingGameLose(m_AnalyticData, reason);
}

void GameController::SettleOutcome(GameState outcome) {
    // Set before anything else, so that a Win or Lose raised during the calls below is ignored.
    m_Outcome = outcome;
    m_TimeOutHeld = false;
    SetCountdownPaused(true);
    // A missing countdown casts to null, and the figures of the previous attempt then stay.
    if (auto* timer = dynamic_cast<IDetailedTimer*>(Countdown())) {
        m_AnalyticData.playedTime = timer->GetEscapeTime();
        m_AnalyticData.gameTime = timer->GetDuration();
    }
    m_UIManager->InactiveUI<UIGameplay>();
    // Neither a fade under way nor an open collection has a level to go back to now.
    m_UIManager->m_FadeLoading->Cleanup();
    m_UIManager->GetUI<UICollection>()->m_ExitCallback = nullptr;
}

void GameController::ClearOutcome() {
    m_Outcome.reset();
    m_TimeOutHeld = false;
    // Stops a win sequence that is still waiting, which would otherwise go on to release the board
    // and draw the sign over the new level.
    m_EndSequence.Stop();
    m_UIManager->m_FadeLoading->Cancel();
    HideZodiac();
    m_Board->Object().SetActive(true);
}

void GameController::GotoLevel(int levelIndex) {
    ClearOutcome();
    // The last attempt's countdown must not run out on this one before the build has restarted it.
    SetCountdownPaused(true);

    m_UIManager->InactiveUI<UIMainMenu>();
    const Ref<UIGameplay> ui = m_UIManager->ActiveUI<UIGameplay>(false, false);
    ui->AnnounceLevel(levelIndex);
    const auto* row = GameManager::Instance->GetContext<LevelIndexerContext>()->FindLevelIndexer(levelIndex);
    // Leaves before the load and the Play event, so the countdown stays paused.
    if (!row) return;

    m_ZodiacAimation->PreloadSign(ZodiacProgression::ComputeZodiac(row->levelMapId, true).first);
    m_Board->LoadLevel(row->levelMapId,
                       [self = Ref<GameController>(this), ui, levelIndex](int, float time, float) {
                           ui->StartLevel(levelIndex, time);
                           self->m_AnalyticData.gameTime = time;
                       });
    // Board input comes back through this event, which works only because ClearOutcome has emptied
    // m_Outcome and m_TimeOutHeld above.
    EventDelegate::GameStateChanged.Raise(GameState::Play, "");
}

void GameController::GotoMainMenu() {
    m_UIManager->InactiveUI<UIWinLevel>();
    m_UIManager->ActiveUI<UIMainMenu>(false, false)->SetLevel(User().GetProgressionLevel());
    HideZodiac();
}

void GameController::ShakeCamera(int intensity, float duration) {
    GameManager::Instance->ShakeCamera(intensity, duration);
}

void GameController::ShowTutorialScreen() {
    ShowForBoard<UITutorial>();
}

void GameController::HideTutorialScreen() {
    m_UIManager->InactiveUI<UITutorial>();
}

void GameController::ShowGameplayScreen() {
    ShowForBoard<UIGameplay>();
}

// The tutorial changes screens on its own schedule. If that takes away a screen that has paused the level, or
// one that is fading in, nothing else would be left to end the pause.
template <class Screen>
void GameController::ShowForBoard() {
    if (m_Outcome) return;
    m_UIManager->m_FadeLoading->Cancel();
    m_UIManager->ActiveUI<Screen>(false, false);
    if (m_GameState == GameState::Pause) EventDelegate::GameStateChanged.Raise(GameState::Play, "");
}

}  // namespace strandix
