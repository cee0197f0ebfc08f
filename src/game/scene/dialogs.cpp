// The two screens that open over another: the settings and the developer panel.
#include "game/look/controls.h"
#include "game/look/motion.h"
#include "game/look/widgets.h"
#include "game/scene/screen_builders.h"
#include "game/screens/menus/ui_cheat_ingame.h"
#include "game/screens/menus/ui_settings.h"

namespace strandix {
namespace {

constexpr Vector2 kPanelPlace{0, 0.4f};
constexpr Vector2 kPanelSize{7.4f, 8.4f};
// Leaves 0.6 free on either side of a panel 7.4 wide.
constexpr float kRowWidth = 6.2f;
constexpr float kBackdropDimming = 0.72f;

// Above the other screens; and above the pieces that the tutorial lifts.
constexpr int kSettingsOrder = 1;
// One below the panel on the same layer, so that the open panel and its backdrop cover the
// control.
constexpr int kDeveloperControlOrder = 1000;
constexpr int kDeveloperPanelOrder = 1001;

// A backdrop that takes presses, and on it a panel with a heading and a close button.
template <class Dialog>
SceneObject& AddDialogFrame(Dialog& dialog, std::string heading) {
    // The shade hangs on the dialog's own object, not on its content, and AddShade puts it behind
    // everything there. It thus fills the screen while the panel stands in front. A Dialog type
    // must offer m_Content and OnButtonCloseClicked.
    SceneObject& backdrop = AddShade(dialog.Object(), kBackdropDimming);
    backdrop.Add<PointerBlocker>();
    // Without an offset the backdrop only fades in and does not glide.
    Arrive(backdrop, {0, 0});

    SceneObject& panel = AddPanel(*dialog.m_Content, kPanelPlace, kPanelSize);
    AddLabel(panel, std::move(heading), {0, 3.2f}, Type::Heading);
    // Half the panel's size is its upper right corner, {3.7, 4.2}, and the button's middle lies
    // 0.3 inside it both ways, at {3.4, 3.9}.
    AddRoundButton(panel, "OnButtonCloseClicked", kPanelSize / 2.0f - 0.3f, "close")
        .clicked.Subscribe(dialog, &Dialog::OnButtonCloseClicked);
    return panel;
}

}  // namespace

UIPopup& BuildSettingsScreen(SceneObject& parent, std::string termsOfServiceUrl) {
    // The higher order lets the settings open over a screen of the same layer, which has order 0
    // by default.
    auto& screen = AddScreen<UISettings>(parent, "UISettings", SortingLayers::Screens, kSettingsOrder);
    screen.m_TermsOfServiceUrl = std::move(termsOfServiceUrl);
    SceneObject& panel = AddDialogFrame(screen, "Settings");
    AddFlourish(panel, {0, 2.45f});

    // The screen keeps each switch as well as listening to it, so both the field and the
    // subscription are needed.
    screen.m_ToggleSound = AddSwitchRow(panel, "ToggleSound", {0, 1.3f}, kRowWidth, "sound", "Sound");
    screen.m_ToggleSound->valueChanged.Subscribe(screen, &UISettings::OnToggleSoundValueChanged);
    screen.m_ToggleVibrate =
        AddSwitchRow(panel, "ToggleVibrate", {0, -0.15f}, kRowWidth, "vibration", "Vibration");
    screen.m_ToggleVibrate->valueChanged.Subscribe(screen, &UISettings::OnToggleVibrateValueChanged);

    AddPillButton(panel, "OnButtonResetClicked",
                  {.position{0, -1.9f}, .width = kRowWidth, .caption = "Restart level", .icon = "replay"})
        .clicked.Subscribe(screen, &UISettings::OnButtonResetClicked);
    AddLinkButton(panel, "OnButtonTnPClicked", {0, -3.28f}, "Terms of service")
        .clicked.Subscribe(screen, &UISettings::OnButtonTnPClicked);
    return screen;
}

UICheatIngame& BuildDeveloperPanel(SceneObject& parent) {
    constexpr float kHalfRow = 3;
    // How far the middles of the two columns lie from the centre: (6.2 - 3) / 2 = 1.6. Each item
    // then reaches from 0.1 to 3.1 on its side, which leaves a gap of 0.2 and fills the row's
    // width exactly.
    constexpr float kColumn = (kRowWidth - kHalfRow) / 2;
    auto& screen = AddScreen<UICheatIngame>(parent, "UICheatIngame", SortingLayers::UI, kDeveloperPanelOrder);
    SceneObject& panel = AddDialogFrame(screen, "Developer");
    // The shared style is a constant, so the width limit goes on a copy.
    TextStyle detail = Type::Note;
    detail.maxWidth = kRowWidth;
    screen.m_LevelDetail = AddLabel(panel, "", {0, 2.3f}, detail, Palette::Gold);
    // Stands at the same height as the "Go" button, and the two make up one row.
    screen.m_InputLevel = AddLevelInput(panel, {-kColumn, 0.85f}, kHalfRow);

    // Adds a button half a row wide and binds it to a method of the screen. The name becomes that
    // of the button, and the caption is what the player reads. Capturing by reference is fine
    // here, as the lambda is not kept beyond this function.
    const auto add = [&](const char* name, Vector2 position, const char* caption,
                         void (UICheatIngame::*handler)()) {
        AddPillButton(panel, name, {.position = position, .width = kHalfRow, .caption = caption})
            .clicked.Subscribe(screen, handler);
    };
    add("OnButtonGotoLevelClicked", {kColumn, 0.85f}, "Go", &UICheatIngame::OnButtonGotoLevelClicked);
    add("OnButtonWinClicked", {-kColumn, -1.1f}, "Win", &UICheatIngame::OnButtonWinClicked);
    add("OnButtonLoseClicked", {kColumn, -1.1f}, "Lose", &UICheatIngame::OnButtonLoseClicked);
    add("OnButtonShowAdPanelClicked", {-kColumn, -2.8f}, "Ad info",
        &UICheatIngame::OnButtonShowAdPanelClicked);
    add("OnButtonDisableAdClicked", {kColumn, -2.8f}, "Ads off", &UICheatIngame::OnButtonDisableAdClicked);
    return screen;
}

// Needs the panel to be built already, since a press activates that very object. The control has a
// canvas of its own, so hiding a screen does not hide it.
void BuildDeveloperControl(SceneObject& parent, UICheatIngame& panel) {
    SceneObject& canvas = AddCanvas(parent, "DeveloperControl", SortingLayers::UI, kDeveloperControlOrder);
    // Placed in a top bar, to the left of the right corner's button, whose middle is at 3.55.
    Button& button = AddBareButton(AddTopBar(canvas), "DevPanel", {2.28f, 0.3f}, {1.2f, 1.2f});
    AddIcon(*button.face, "terminal", {0, 0}, 0.6f, Palette::QuietText);
    button.clicked.Subscribe(panel, [&panel] { panel.SetActive(true); });
}

}  // namespace strandix
