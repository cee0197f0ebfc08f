// The collection: two columns of cards between the top bar and the banner, under a sky of its own that hides
// the board and the constellation.
#include "collections/zodiac/zodiac_progression.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/ui_rect.h"
#include "game/look/controls.h"
#include "game/look/night_sky.h"
#include "game/look/widgets.h"
#include "game/scene/screen_builders.h"
#include "game/screens/menus/ui_collection.h"

namespace strandix {
namespace {

constexpr int kColumns = 2;
// Whole-number division, so the sign count must be a multiple of the columns. Seven signs would
// give three rows, put the last card in a fourth and leave the grid off centre.
constexpr int kRows = ZodiacData::kSignCount / kColumns;
constexpr Vector2 kCardPitch{4.1f, 4.16f};
constexpr Vector2 kFigurePlace{0, 0.28f};
constexpr float kFigureSize = 3.1f;
// The side of a sign's picture in the coordinates of its stars.
constexpr float kSignSize = 7;

SceneObject& AddPadlock(SceneObject& card, int sign) {
    SceneObject& padlock = card.AddChild("Padlock", Vector3(kFigurePlace, 0));
    AddIcon(padlock, "lock", {0, 0.25f}, 0.9f, Palette::NodeRing);
    // Signs count from 1, so the third one shows twice kLevelsPerSign.
    const int unlockLevel = (sign - 1) * ZodiacProgression::kLevelsPerSign;
    AddLabel(padlock, fmt::format("Level {}", unlockLevel), {0, -0.55f}, Type::Note, Palette::QuietText);
    padlock.SetActive(false);
    return padlock;
}

// Reads the sign's data ahead of time, to preload both of its pictures and its name in the style
// of the card's label. If the data does not load, the card is merely left without the preload. The
// card's id, figure and name label must be set before this is called.
void PreloadSign(const UICollectionItem& card) {
    const auto sign = ZodiacData::LoadQuietly(ZodiacData::PathOf(card.m_ZodiacId));
    if (!sign) return;
    card.m_Zodiac->Preload(sign->inactiveSprite);
    card.m_Zodiac->Preload(sign->activeSprite);
    Graphics::Preload(sign->zodiacName, card.m_ZodiacName->style);
}

UICollectionItem& AddCard(SceneObject& grid, int sign) {
    // Fills row by row: with two columns, sign 4 lands in column 1 of row 1, both counted from 0.
    const Vector2 cell((sign - 1) % kColumns, (sign - 1) / kColumns);
    // Measured from the middle of the grid, so the columns lie at -0.5 and 0.5, which the pitch
    // turns into -2.05 and 2.05. The y is negated below because rows count downwards while y grows
    // upwards.
    const Vector2 fromMiddle = cell - Vector2(kColumns - 1, kRows - 1) / 2.0f;
    Image& background = AddPicture(grid, "Cards/locked", fromMiddle * kCardPitch * Vector2(1, -1));
    SceneObject& card = background.Object();
    card.SetName("UICollectionItem");

    auto& item = card.Add<UICollectionItem>();
    item.m_ZodiacId = sign;
    item.m_ZodiacBackground = background;
    item.m_m_ZodiacBackgroundInactive = background.sprite;
    item.m_m_ZodiacBackgroundActive = LoadUISprite("Cards/unlocked");
    item.m_Zodiac = AddRect(card, "Figure", kFigurePlace, Vector2(kFigureSize)).Add<Image>(nullptr);
    // Shares the figure's object, and scales star coordinates to the picture's size: 3.1 / 7, or
    // about 0.44.
    item.m_Constellation = item.m_Zodiac->Object().Add<ConstellationSketch>(kFigureSize / kSignSize);
    item.m_ZodiacName = AddLabel(card, "", {0, -1.52f}, {.size = Type::Body.size, .maxWidth = 2.6f});
    item.m_Padlock = AddPadlock(card, sign);
    // Added after the other parts, so it is drawn over them once it is switched on.
    item.m_Gilding = AddPicture(card, "Cards/gilding", {0, 0}).Object();
    item.m_Gilding->SetActive(false);
    PreloadSign(item);
    return item;
}

}  // namespace

UIPopup& BuildCollectionScreen(SceneObject& parent) {
    auto& screen = AddScreen<UICollection>(parent, "UICollection");
    SceneObject& content = *screen.m_Content;
    content.Add<PointerBlocker>();
    AddNightSky(content);

    // Centres the cards between the bar and the banner: half the difference of their heights is
    // -0.2, and with the nudge the grid sits at -0.12.
    SceneObject& grid = content.AddChild("Cards", {0, (kBannerHeight - kTopBarHeight) / 2 + 0.08f, 0});
    grid.Add<UIRect>().withinSafeArea = true;
    for (int sign = 1; sign <= ZodiacData::kSignCount; ++sign)
        screen.m_CollectionItems.push_back(AddCard(grid, sign));

    // Follows the cards, so that the bar is drawn above them.
    SceneObject& bar = AddTopBar(content);
    AddLabel(bar, "Collection", {0, 0}, Type::Heading);
    AddRoundButton(bar, "OnButtonBackClicked", kLeftCorner, "back")
        .clicked.Subscribe(screen, &UICollection::OnButtonBackClicked);
    return screen;
}

}  // namespace strandix
