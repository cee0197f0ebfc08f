/*
 * Builds the full-screen advertisement once and reuses it for each showing. Open picks the layout,
 * with or without the reward card, and fades the page in. The card's earned event runs through
 * OnRewardEarned, which uncovers the gold close picture and raises rewardEarned. The close button
 * leads to Close, which hides the page and raises closed. The button works from the start, so
 * closed can come without rewardEarned before it.
 */
#include "services/ads/house_ad_page.h"

#include "common/look/palette.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "services/ads/ad_widgets.h"
#include "services/ads/reward_card.h"
#include "services/ads/sign_showcase.h"

namespace strandix {
namespace {

using namespace AdWidgets;

constexpr float kFadeTime = 0.25f;
// Darker than the game's own sky, so that the page reads as something laid over it.
constexpr Color kSkyTop = Color::Hex(0x06071C);
constexpr Color kSkyBottom = Color::Hex(0x17134A);

constexpr Vector2 kTagSize{3.4f, 0.66f};
constexpr TextStyle kTagStyle{.size = 0.28f, .letterSpacing = 0.14f};

constexpr Vector2 kLogoPosition{0, 5.3f};
constexpr Vector2 kLogoSize{4, 2.4f};
constexpr Vector2 kShowcasePosition{0, 0.35f};
constexpr Vector2 kHeadlinePosition{0, -4.05f};
constexpr TextStyle kHeadlineStyle{.size = 0.76f};
constexpr Vector2 kLinePosition{0, -4.85f};
constexpr TextStyle kLineStyle{.size = 0.38f, .weight = FontWeight::Medium};
constexpr Vector2 kCardPosition{0, -6.5f};
// Without the card, the poster comes down to the middle.
constexpr float kPosterDropWithoutCard = 0.9f;

void AddPoster(SceneObject& poster) {
    SignShowcase::Build(poster, kShowcasePosition);
    AddPicture(poster, "Art/Brand/logo", kLogoPosition, kLogoSize);
    AddLabel(poster, "Collect the zodiac", kHeadlinePosition, kHeadlineStyle, Palette::Text);
    AddLabel(poster, "Every ten levels light a new constellation", kLinePosition, kLineStyle,
             Palette::QuietText);
}

void AddTag(SceneObject& safeArea) {
    // Half the width is added because the position is that of the tag's middle: its left edge then
    // lies at kMargin.
    SceneObject& tag = safeArea.AddChild("Tag", {kMargin + kTagSize.x / 2, -kTopRowDrop, 0});
    tag.Add<UIRect>(kTagSize, Anchor::TopLeft);
    AddSprite(tag, "Art/Ads/tag");
    AddLabel(tag, "ADVERTISEMENT", {0, 0}, kTagStyle, Palette::QuietText);
}

}  // namespace

HouseAdPage& HouseAdPage::Build(SceneObject& parent) {
    SceneObject& object = parent.AddChild("HouseAd");
    // Comes before the parts are added, because the card's OnEnable uses children that exist only
    // once RewardCard::Build is done.
    object.SetActive(false);

    HouseAdPage& page = object.Add<HouseAdPage>();
    page.m_Group = object.Add<CanvasGroup>();
    SceneObject& safeArea = MakePage(object, kSkyTop, kSkyBottom);

    page.m_Poster = safeArea.AddChild("Poster");
    page.m_Poster->Add<UIRect>();
    AddPoster(*page.m_Poster);
    page.m_Card = RewardCard::Build(safeArea, kCardPosition);
    page.m_Card->earned.Subscribe(page, &HouseAdPage::OnRewardEarned);

    AddTag(safeArea);
    Button& close = AddCloseButton(safeArea);
    close.clicked.Subscribe(page, &HouseAdPage::Close);
    page.m_GoldClose = AddSprite(*close.face, "Art/Ads/close_earned").Object();
    return page;
}

void HouseAdPage::Open(bool rewarded) {
    // Set at each opening, as the last one may have used the other layout.
    m_Poster->SetLocalPosition({0, rewarded ? 0 : -kPosterDropWithoutCard, 0});
    // Switched before the page itself, so that a plain advertisement does not start the card's
    // countdown left over from a rewarded one.
    m_Card->Object().SetActive(rewarded);
    // Takes back what OnRewardEarned did in an earlier showing.
    m_GoldClose->SetActive(false);
    Object().SetActive(true);
    m_Group->alpha = 0;
    Tweens::Fade(*m_Group, 1, kFadeTime);
}

void HouseAdPage::OnRewardEarned() {
    m_GoldClose->SetActive(true);
    rewardEarned.Raise();
}

void HouseAdPage::Close() {
    // The page can be closed within the 0.25 seconds of its fade, or while the card's seal is
    // still growing.
    Tweens::KillWithin(Object());
    // Hidden before the event, so that a handler of closed already finds IsOpen false.
    Object().SetActive(false);
    closed.Raise();
}

}  // namespace strandix
