// The screens that frame the board and the constellation. Those two stand in the middle of the window, so
// everything here but the top bar is placed from the middle too.
#include "engine/graphics/graphics.h"
#include "engine/ui/canvas.h"
#include "game/look/controls.h"
#include "game/look/motion.h"
#include "game/look/widgets.h"
#include "game/scene/screen_builders.h"
#include "game/screens/level/ui_end_game.h"
#include "game/screens/level/ui_gameplay.h"
#include "game/screens/level/ui_lose_level.h"
#include "game/screens/level/ui_tutorial.h"
#include "game/screens/level/ui_win_level.h"

namespace strandix {
namespace {

constexpr TextStyle kCaption{.size = 0.3f, .letterSpacing = 0.28f};
constexpr TextStyle kLevelNumber{.size = 0.9f, .maxWidth = 2.8f};
constexpr TextStyle kClock{.size = 0.5f, .maxWidth = 1.5f, .evenDigits = true};
// Preloaded by hand for the clock and the level number. Their labels start out empty, and AddLabel
// can preload only the text it is given.
constexpr const char* kClockCharacters = "0123456789:-";

constexpr float kTutorialDimming = 0.55f;
constexpr Vector2 kHeadlinePlace{0, 6.25f};
constexpr Vector2 kUnderHeadline{0, -0.8f};
// Where a part starts from, relative to its place: this one sinks by 0.4 as it arrives, and the
// next rises by 0.3.
constexpr Vector2 kFromAbove{0, 0.4f};
constexpr Vector2 kFromBelow{0, -0.3f};
// Shared by the buttons of the win screen and the retry button of the lose screen when that stands
// alone.
constexpr float kButtonRow = -4.75f;

// The timer component sits on the well itself, with the icon and the text as children that move
// along with it.
UITimer& AddTimer(SceneObject& parent, Vector2 position) {
    SceneObject& well = AddPicture(parent, "well", position, {2.7f, 0.84f}).Object();
    AddIcon(well, "clock", {-0.84f, 0.01f}, 0.46f, Palette::QuietText);
    auto& timer = well.Add<UITimer>();
    timer.m_TimmerText = AddLabel(well, "", {0.28f, 0}, kClock, Color::White());
    Graphics::Preload(kClockCharacters, kClock);
    return timer;
}

// A title in a patch of light. What is added beside it arrives with it.
Label& AddHeadline(SceneObject& content, std::string title, Color light) {
    SceneObject& headline = content.AddChild("Headline", Vector3(kHeadlinePlace, 0));
    Arrive(headline, kFromAbove);
    // Comes before the label, so that the light is drawn behind the lettering.
    AddGlow(headline, {0, 0}, {9, 3}, light);
    // Only the label is returned. Its object's parent is the headline, which is how the win and
    // lose screens add more to it.
    return AddLabel(headline, std::move(title), {0, 0}, Type::Title);
}

}  // namespace

UIPopup& BuildGameplayScreen(SceneObject& parent) {
    auto& screen = AddScreen<UIGameplay>(parent, "UIGameplay");
    SceneObject& bar = AddTopBar(*screen.m_Content);
    Arrive(bar, {0, 0});
    AddLabel(bar, "LEVEL", {0, 0.48f}, kCaption, Palette::QuietText);
    screen.m_Level = AddLabel(bar, "", {0, -0.16f}, kLevelNumber);
    // The same characters as for the clock, but in the larger style of the level number, as a
    // preload covers a single style.
    Graphics::Preload(kClockCharacters, kLevelNumber);
    // Hangs over the lower edge of the bar: the bar ends 0.95 below its middle, while the well
    // reaches from -0.74 to -1.58.
    screen.m_UITimer = AddTimer(bar, {0, -1.16f});

    AddRoundButton(bar, "OnButtonSettingClicked", kLeftCorner, "gear")
        .clicked.Subscribe(screen, &UIGameplay::OnButtonSettingClicked);
    AddRoundButton(bar, "OnButtonCollectionClicked", kRightCorner, "constellation")
        .clicked.Subscribe(screen, &UIGameplay::OnButtonCollectionClicked);
    return screen;
}

UIPopup& BuildTutorialScreen(SceneObject& parent) {
    auto& screen = AddScreen<UITutorial>(parent, "UITutorial");
    // The shade only fades in, while the card above it also glides. It gets no PointerBlocker,
    // unlike the backdrop of the dialogs, for the card asks the player to drag a dot beneath it.
    Arrive(AddShade(screen.Object(), kTutorialDimming), {0, 0});
    SceneObject& card = AddPicture(*screen.m_Content, "bubble", {0, 5.3f}).Object();
    Arrive(card, kFromAbove);
    AddLabel(card, "Drag a dot to link\nthree of a colour", {0, 0.1f}, Type::Action);
    return screen;
}

UIPopup& BuildEndGameScreen(SceneObject& parent) {
    auto& screen = AddScreen<UIEndGame>(parent, "UIEndGame");
    // The button's rect, 2.6 by 1.3, is larger than the well of 2.4 by 0.84 drawn in it, which
    // leaves 0.1 at the sides and 0.23 above and below.
    Button& skip = AddBareButton(*screen.m_Content, "OnButtonSkipClicked", {2.9f, -5.75f}, {2.6f, 1.3f});
    Arrive(skip.Object(), {0, 0});
    // Whatever shows goes on the button's face and not on the button's own object.
    AddPicture(*skip.face, "well", {0, 0}, {2.4f, 0.84f});
    AddLabel(*skip.face, "Skip", {-0.26f, 0}, Type::Body);
    AddIcon(*skip.face, "skip", {0.58f, 0}, 0.44f, Palette::Gold);
    skip.clicked.Subscribe(screen, &UIEndGame::OnButtonSkipClicked);
    screen.m_ButtonSkip = skip;
    return screen;
}

UIPopup& BuildWinScreen(SceneObject& parent) {
    auto& screen = AddScreen<UIWinLevel>(parent, "UIWinLevel");
    SceneObject& content = *screen.m_Content;
    content.Add<CanvasGroup>();
    const Label& title = AddHeadline(content, "Level complete", Color::Hex(0xC070D8, 0.3f));
    // Hung on the headline, the title's parent, so that it arrives together with the title.
    AddFlourish(*title.Object().Parent(), kUnderHeadline);

    // Gathers both buttons under one object, so that a single motion brings them in and they stay
    // in line.
    SceneObject& buttons = content.AddChild("Buttons", {0, kButtonRow, 0});
    Arrive(buttons, kFromBelow);
    AddRoundButton(buttons, "OnButtonCollectionClicked", {-2.5f, 0.02f}, "constellation")
        .clicked.Subscribe(screen, &UIWinLevel::OnButtonCollectionClicked);
    Button& next =
        AddPillButton(buttons, "OnButtonNextClicked",
                      {.position{0.8f, 0}, .width = 4.6f, .tone = ButtonTone::Gold, .caption = "Next"});
    // Applied to the button itself, while the arrival moves its parent, so the two motions do not
    // pose the same object.
    Breathe(next.Object());
    next.clicked.Subscribe(screen, &UIWinLevel::OnButtonNextClicked);
    return screen;
}

UIPopup& BuildLoseScreen(SceneObject& parent) {
    // Both buttons take this width, so their edges line up when one stands above the other.
    constexpr float kWidth = 6.4f;
    auto& screen = AddScreen<UILoseLevel>(parent, "UILoseLevel");
    SceneObject& content = *screen.m_Content;
    content.Add<CanvasGroup>();
    // Title and explanation start empty, as the text depends on why the level was lost.
    screen.m_Title = AddHeadline(content, "", Color::Hex(0x3A5CE0, 0.3f));
    screen.m_Explanation =
        AddLabel(*screen.m_Title->Object().Parent(), "", kUnderHeadline, Type::Note, Palette::QuietText);
    // Called once both labels are stored in the screen. They were made without text, so AddLabel
    // had nothing of theirs to preload.
    screen.PreloadReasons();

    screen.m_ContinueButton = AddPillButton(content, "OnButtonContinueClicked",
                                            {.position{0, -4.0f},
                                             .width = kWidth,
                                             .tone = ButtonTone::Gold,
                                             .caption = "Continue",
                                             .icon = "video",
                                             .note = "Watch an ad, get 30 seconds"});
    screen.m_ContinueButton->clicked.Subscribe(screen, &UILoseLevel::OnButtonContinueClicked);
    // Gets no position here, because the screen is given two to choose from below.
    screen.m_RetryButton = AddPillButton(content, "OnButtonRetryClicked",
                                         {.width = kWidth, .caption = "Retry", .icon = "replay"});
    screen.m_RetryButton->clicked.Subscribe(screen, &UILoseLevel::OnButtonRetryClicked);
    // Below the continue button, 1.6 lower than its -4.0. The other place, at -4.75, lies between
    // these two, for when retry is the only button.
    screen.m_RetrySecondPlace = {0, -5.6f, 0};
    screen.m_RetryOnlyPlace = {0, kButtonRow, 0};
    return screen;
}

}  // namespace strandix
