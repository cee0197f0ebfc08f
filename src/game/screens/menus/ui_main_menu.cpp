/*
 * Writes the level on the play button, keeps the number for HandledLevel, and moves on to the
 * collection through the manager's Translate.
 */
#include "game/screens/menus/ui_main_menu.h"

#include "game/screens/menus/level_text.h"
#include "game/screens/menus/ui_collection.h"
#include "game/screens/transitions/ui_manager.h"

namespace strandix {

void UIMainMenu::SetLevel(int level) {
    m_PlayLevelText->text = fmt::format("LEVEL {}", level);
    m_HandledLevel = level;
}

void UIMainMenu::OnButtonCollectionClicked() {
    UIManager::Instance->Translate<UIMainMenu, UICollection>(TranslateMode::Up);
}

void UIMainMenu::OnButtonCheatLevelClicked() {
    ParseLevel(m_LevelInputField->text);
}

}  // namespace strandix
