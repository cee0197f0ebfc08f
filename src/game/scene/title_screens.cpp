// The loading screen, the fade and the main menu.
#include <array>
#include <cmath>
#include <numbers>

#include "engine/system/resources.h"
#include "engine/ui/canvas.h"
#include "game/look/controls.h"
#include "game/look/motion.h"
#include "game/look/night_sky.h"
#include "game/look/widgets.h"
#include "game/scene/screen_builders.h"
#include "game/screens/menus/ui_level_node.h"
#include "game/screens/menus/ui_main_menu.h"
#include "game/screens/transitions/ui_fade_loading.h"

namespace strandix {
namespace {

constexpr Vector2 kLogoSize{7, 4.2f};

constexpr std::array kBeadColors{Color::Hex(0x12B877), Color::Hex(0xE23A62), Color::Hex(0x2A97F5)};
constexpr float kBeadSpacing = 0.55f;
constexpr float kHopHeight = 0.22f;
constexpr float kHopPeriod = 0.9f;
// Each bead starts its hop this many seconds after its left neighbour.
constexpr float kHopLag = 0.12f;

void AddLogo(SceneObject& parent, Vector2 position) {
    AddGlow(parent, position, {12, 9}, Color::Hex(0x6A4CE0, 0.3f));
    AddRect(parent, "Logo", position, kLogoSize).Add<Image>(Resources::LoadSprite("Art/Brand/logo"));
}

void AddHoppingBeads(SceneObject& parent, Vector2 position) {
    for (std::size_t i = 0; i < kBeadColors.size(); ++i) {
        // Counts from the middle of the row: three beads get the ranks -1, 0 and 1, which puts
        // them at x offsets of -0.55, 0 and 0.55.
        const float rank = float(i) - float(kBeadColors.size() - 1) / 2;
        const Vector2 rest = position + Vector2(rank * kBeadSpacing, 0);
        Image& bead = AddPicture(parent, "bead", rest);
        bead.color = kBeadColors[i];
        // rest and rank are captured by copy, because the animation runs on after the loop's
        // locals are gone.
        Animate(bead.Object(), [rest, rank](SceneObject& self, float seconds) {
            // The lag shifts the wave by rank: the middle bead first peaks at 0.225 seconds, a
            // quarter of the period, the left one at 0.105 and the right one at 0.345.
            const float wave =
                std::sin(2 * std::numbers::pi_v<float> * (seconds - rank * kHopLag) / kHopPeriod);
            // Only the upper half of the wave lifts the bead, so it hops for 0.45 seconds and then
            // stands at its rest position for another 0.45.
            self.SetLocalPosition({rest.x, rest.y + kHopHeight * std::max(wave, 0.0f), 0});
        });
    }
}

}  // namespace

UIInitLoading& BuildLoadingScreen(SceneObject& parent) {
    SceneObject& screen = AddCanvas(parent, "UIInitLoading", SortingLayers::Overlay, 1);
    screen.Add<PointerBlocker>();
    AddNightSky(screen);
    AddLogo(screen, {0, 1.4f});
    AddHoppingBeads(screen, {0, -3.6f});
    AddLabel(screen, "Loading", {0, -4.3f}, Type::Note, Palette::QuietText);
    return screen.Add<UIInitLoading>();
}

UIFadeLoading& BuildFadeCover(SceneObject& parent) {
    SceneObject& cover = AddCanvas(parent, "UIFadeLoading", SortingLayers::Overlay);
    auto& fade = cover.Add<UIFadeLoading>();
    fade.m_CanvasGroup = cover.Add<CanvasGroup>();
    cover.Add<PointerBlocker>();
    AddNightSky(cover);
    // The cover is handed back inactive, so it stays out of sight until something activates it.
    cover.SetActive(false);
    return fade;
}

UIPopup& BuildMainMenu(SceneObject& parent) {
    auto& screen = AddScreen<UIMainMenu>(parent, "UIMainMenu");
    SceneObject& content = *screen.m_Content;
    content.Add<PointerBlocker>();
    AddNightSky(content);
    AddLogo(content, {0, 3.7f});
    screen.m_LevelNodeRoot = content.AddChild("LevelNodes", {0, 0.1f, 0});

    Button& play =
        AddPillButton(content, "OnButtonLevelClicked",
                      {.position{0, -2.2f}, .width = 5.8f, .tone = ButtonTone::Gold, .caption = "LEVEL 1"});
    // UIMainMenu has two overloads of this name, so a lambda picks the one without a level, where
    // the other buttons can pass a plain member pointer.
    play.clicked.Subscribe(screen, [&screen] { screen.OnButtonLevelClicked(); });
    // Takes the first label under the button's face, whose text UIMainMenu::SetLevel later
    // rewrites. front() needs that label to exist.
    screen.m_PlayLevelText = play.face->GetInChildren<Label>().front();
    screen.m_LevelInputField = AddLevelInput(content, {-1.3f, -4.2f}, 3.2f);
    AddPillButton(content, "OnButtonCheatLevelClicked",
                  {.position{1.7f, -4.2f}, .width = 2.4f, .caption = "Go"})
        .clicked.Subscribe(screen, &UIMainMenu::OnButtonCheatLevelClicked);
    AddRoundButton(AddTopBar(content), "OnButtonCollectionClicked", kRightCorner, "constellation")
        .clicked.Subscribe(screen, &UIMainMenu::OnButtonCollectionClicked);
    return screen;
}

UILevelNode& BuildLevelNode(SceneObject& parent, Vector2 position) {
    Image& disc = AddPicture(parent, "Nodes/ahead", position);
    disc.Object().SetName("UILevelNode");
    auto& node = disc.Object().Add<UILevelNode>();
    node.m_VisibleNode = disc;
    node.m_LevelText = AddLabel(disc.Object(), "", {0, 0}, {.size = 0.5f, .maxWidth = 0.9f});
    // The sprite that the picture was built with doubles as the look of a level still ahead. It is
    // kept here so that UILevelNode::Set can bring it back after a swap.
    node.m_InactiveLevel = disc.sprite;
    // UILevelNode::Set gives this sprite to levels below the current one, not to the current one
    // itself.
    node.m_ActiveLevel = LoadUISprite("Nodes/passed");
    node.m_HighlightedLevel = LoadUISprite("Nodes/current");
    return node;
}

}  // namespace strandix
