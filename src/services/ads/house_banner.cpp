/*
 * Builds a banner whose plate takes the size asked for while its content keeps its proportions.
 * Build makes an inactive object with a plate, a line along its top and a content child laid out
 * for one fixed size. Place sets the plate's anchors, size and position and scales the content to
 * fit, and can be repeated whenever the placement changes. FadeIn touches only the opacity, so
 * activating the object is left to the caller.
 */
#include "services/ads/house_banner.h"

#include <algorithm>

#include "common/look/palette.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "services/ads/ad_widgets.h"

namespace strandix {
namespace {

using namespace AdWidgets;

// The content is drawn for this size, and scaled to fit any other.
constexpr Vector2 kContentSize{9, 1.5f};
constexpr float kFadeTime = 0.3f;

constexpr Color kPlateTop = Color::Hex(0x14153F);
constexpr Color kPlateBottom = Color::Hex(0x0A0B26);
constexpr float kEdgeThickness = 0.025f;

constexpr Vector2 kIconPosition{-3.65f, 0};
constexpr Vector2 kIconSize{1.1f};
constexpr Vector2 kArtPosition{2.9f, 0};
constexpr float kTextLeft = -2.85f;
constexpr TextStyle kNoticeStyle{.size = 0.22f, .align = TextAlign::Left, .letterSpacing = 0.16f};
constexpr TextStyle kHeadlineStyle{.size = 0.43f, .align = TextAlign::Left};
constexpr TextStyle kLineStyle{.size = 0.28f, .weight = FontWeight::Medium, .align = TextAlign::Left};

void AddTopEdge(SceneObject& plate) {
    // Half the thickness down, so that the line lies inside the plate with its upper side on the
    // edge.
    SceneObject& edge = plate.AddChild("Edge", {0, -kEdgeThickness / 2, 0});
    // The width of 0 is added to the span between the anchors, so the line is as wide as the plate
    // whatever Place makes of it.
    UIRect& rect = edge.Add<UIRect>(Vector2(0, kEdgeThickness));
    rect.anchorMin = Anchor::TopLeft;
    rect.anchorMax = Anchor::TopRight;
    edge.Add<Image>(Palette::PanelEdge);
}

void AddContent(SceneObject& content) {
    content.Add<UIRect>(kContentSize);
    AddSprite(content, "Art/Ads/banner_stars", kArtPosition);
    AddPicture(content, "Art/Brand/icon", kIconPosition, kIconSize);
    AddLabel(content, "ADVERTISEMENT", {kTextLeft, 0.43f}, kNoticeStyle, Palette::Gold);
    AddLabel(content, "Collect the zodiac", {kTextLeft, 0.03f}, kHeadlineStyle, Palette::Text);
    AddLabel(content, "Ten levels light a constellation", {kTextLeft, -0.39f}, kLineStyle,
             Palette::QuietText);
}

}  // namespace

HouseBanner& HouseBanner::Build(SceneObject& parent) {
    SceneObject& object = parent.AddChild("HouseBanner");
    object.SetActive(false);

    HouseBanner& banner = object.Add<HouseBanner>();
    banner.m_Rect = object.Add<UIRect>();
    // Placement is measured from the safe area's bottom edge, so the anchors must refer to that
    // area too.
    banner.m_Rect->withinSafeArea = true;
    banner.m_Group = object.Add<CanvasGroup>();
    object.Add<Image>(kPlateTop, kPlateBottom);
    AddTopEdge(object);
    banner.m_Content = object.AddChild("Content");
    AddContent(*banner.m_Content);
    return banner;
}

void HouseBanner::Place(const Placement& placement) {
    const Vector2 size{placement.width.value_or(0), placement.height};
    // With a width, both anchors meet at the bottom middle. Without one they span the whole bottom
    // edge, and the 0 in size.x adds nothing to that span.
    m_Rect->anchorMin = placement.width ? Anchor::Bottom : Vector2(0, 0);
    m_Rect->anchorMax = placement.width ? Anchor::Bottom : Vector2(1, 0);
    m_Rect->size = size;

    // By default a banner of 5 by 1 has its top left at (-2.5, 1), which puts its centre at (0,
    // 0.5) and its lower side on the edge.
    const Vector2 topLeft = placement.topLeft.value_or(Vector2(-size.x / 2, size.y));
    // A full-width banner ignores topLeft.x and takes only the height from it.
    const float centreX = placement.width ? topLeft.x + size.x / 2 : 0;
    Object().SetLocalPosition({centreX, topLeft.y - size.y / 2, 0});

    // The smaller ratio wins, so nothing sticks out: 4.5 by 1.5 gives 0.5 and 1, hence a scale of
    // 0.5. A full-width banner counts as 9 wide, so its content never grows beyond its drawn size.
    const Vector2 fit = Vector2(placement.width.value_or(kContentSize.x), size.y) / kContentSize;
    m_Content->SetLocalScale(Vector3(std::min(fit.x, fit.y)));
}

void HouseBanner::FadeIn() {
    // Set at once, so that an object that has just been activated does not flash at full opacity.
    m_Group->alpha = 0;
    Tweens::Fade(*m_Group, 1, kFadeTime);
}

}  // namespace strandix
