/*
 * Pauses the game when the panel opens and leaves it through one of four state changes: replay,
 * lose, win or play. These go through RaiseAndClose, which raises the event first and then takes
 * the panel down. The advertisement buttons leave both the panel and the game state alone.
 */
#include "game/screens/menus/ui_cheat_ingame.h"

#include "common/flow/event_delegate.h"
#include "game/screens/level/ui_timer.h"
#include "game/screens/menus/level_text.h"
#include "game/screens/transitions/entrances.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/game_manager.h"
#include "gameops/ads/ad_manager.h"
#include "gameops/brovik_app.h"

namespace strandix {
namespace {

constexpr float kPopDuration = 0.15f;

void RaiseAndClose(GameState state, std::string_view message = "") {
    EventDelegate::GameStateChanged.Raise(state, message);
    UIManager::Instance->InactiveUI<UICheatIngame>();
}

}  // namespace

void UICheatIngame::SetActive(bool value) {
    Object().SetActive(value);
    if (!value) return;
    PopIn(*m_Content, kPopDuration);
    EventDelegate::GameStateChanged.Raise(GameState::Pause, "");

    const int level = User().GetProgressionLevel();
    // The lookup may find no row for the level, and the text then says "error" in place of the
    // map's id.
    const auto* row = GameManager::Instance->GetContext<LevelIndexerContext>()->FindLevelIndexer(level);
    m_LevelDetail->text =
        fmt::format("Progress lv: {}, index lv: {}", level, row ? fmt::to_string(row->levelMapId) : "error");
}

void UICheatIngame::OnButtonGotoLevelClicked() {
    const std::optional<int> level = ParseLevel(m_InputLevel->text);
    // Unreadable text leaves the panel open and the progress unchanged.
    if (!level) return;
    // Stored before Replay is raised, so that its handlers can read the new level.
    User().SetProgressionLevel(*level);
    RaiseAndClose(GameState::Replay);
}

void UICheatIngame::OnButtonLoseClicked() {
    RaiseAndClose(GameState::Lose, UITimer::kTimeOut);
}

void UICheatIngame::OnButtonWinClicked() {
    RaiseAndClose(GameState::Win);
}

void UICheatIngame::OnButtonCloseClicked() {
    RaiseAndClose(GameState::Play);
}

void UICheatIngame::OnButtonShowAdPanelClicked() {
    BrovikApp::Instance->AdManager()->ShowDebuggerPanel();
}

void UICheatIngame::OnButtonDisableAdClicked() {
    // Only lowers the flag; no button on this panel raises it again.
    GameManager::Instance->m_IsAdEnabled = false;
}

}  // namespace strandix
