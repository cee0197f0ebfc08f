// Lays out the screens and binds their controls. Each is added to `parent` as an object named after its
// class.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace strandix {

class UICheatIngame;
class UIFadeLoading;
class UIInitLoading;
class UILevelNode;
class UIPopup;

// level_screens.cpp
UIPopup& BuildGameplayScreen(SceneObject& parent);
UIPopup& BuildTutorialScreen(SceneObject& parent);
UIPopup& BuildEndGameScreen(SceneObject& parent);
UIPopup& BuildWinScreen(SceneObject& parent);
UIPopup& BuildLoseScreen(SceneObject& parent);

// dialogs.cpp
UIPopup& BuildSettingsScreen(SceneObject& parent, std::string termsOfServiceUrl);
UICheatIngame& BuildDeveloperPanel(SceneObject& parent);
// The control that opens the panel, over whichever screen is shown.
void BuildDeveloperControl(SceneObject& parent, UICheatIngame& panel);

// collection_screen.cpp
UIPopup& BuildCollectionScreen(SceneObject& parent);

// title_screens.cpp
UIInitLoading& BuildLoadingScreen(SceneObject& parent);
UIFadeLoading& BuildFadeCover(SceneObject& parent);
UIPopup& BuildMainMenu(SceneObject& parent);
UILevelNode& BuildLevelNode(SceneObject& parent, Vector2 position);

}  // namespace strandix
