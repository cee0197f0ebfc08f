// The main menu. The game opens straight on a level, so only GameController::GotoMainMenu leads here, and of
// its buttons only the collection's leads on.
#pragma once

#include "common/screens/ui_popup.h"
#include "engine/graphics/label.h"
#include "engine/ui/text_input.h"

namespace strandix {

class UIMainMenu : public UIPopup {
public:
    void SetLevel(int level);
    int HandledLevel() const { return m_HandledLevel; }

    void OnButtonLevelClicked() {}
    void OnButtonLevelClicked(int /*level*/) {}
    void OnButtonCollectionClicked();
    void OnButtonCheatLevelClicked();
    void CreateLevelNode() {}

    Ref<SceneObject> m_LevelNodeRoot;
    Ref<Label> m_PlayLevelText;
    Ref<TextInput> m_LevelInputField;

private:
    int m_HandledLevel = 0;
};

}  // namespace strandix
