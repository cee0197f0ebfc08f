// The local ad service's banner.
#include <algorithm>
#include <cmath>

#include "engine/system/screen.h"
#include "engine/ui/ui_rect.h"
#include "gameops/game_ops_utils.h"
#include "services/ads/house_banner.h"
#include "services/ads/local_ad_mediation.h"

namespace strandix {
namespace {

// In points. Across the whole of any window, an adaptive banner fills the strip that the game leaves free.
constexpr float kFullAdaptiveHeight = 60;
constexpr float kLeastAdaptiveHeight = 20;
constexpr float kLeastWidth = 120;
constexpr float kStandardWidth = 320;

}  // namespace

float LocalAdMediation::AdaptiveBannerHeight(float width) const {
    // Answered before the width enters any calculation.
    if (width == kFullWidth) return kFullAdaptiveHeight;
    // Rounding must not take a point off a width that was worked out from a whole height.
    constexpr float kSlack = 1e-3f;
    // Points times density are pixels, the unit of Screen::Size.
    const float share = width * Screen::Density() / static_cast<float>(Screen::Size().x);
    // Half the screen's width gives 60 * 0.5 = 30 points. A tenth would give 6, which is raised to
    // 20.
    return std::clamp(std::floor(kFullAdaptiveHeight * share + kSlack), kLeastAdaptiveHeight,
                      kFullAdaptiveHeight);
}

void LocalAdMediation::CreateBannerAtBottomCentre(const std::string& adUnitId) {
    CreateBanner(adUnitId, std::nullopt);
}

void LocalAdMediation::CreateBannerAt(const std::string& adUnitId, Vector2 corner) {
    // Turns points into pixels and then into view units, and measures them from the safe area's
    // bottom middle, as Placement expects. This happens once, at creation, so the banner keeps
    // that offset when the window changes.
    CreateBanner(adUnitId,
                 Screen::ToView(corner * Screen::Density()) - Screen::SafeView().At(Anchor::Bottom));
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, std::optional<Vector2> topLeft) {
    // The pending load captures only the service, so it would otherwise finish early on the new
    // banner.
    if (m_Banner) m_Banner->load.Kill();
    // Starts from the defaults, so width, adaptive mode and visibility must be set again for each
    // new banner.
    m_Banner = Banner{.ad = HouseAd(AdFormat::Banner, adUnitId), .topLeft = topLeft};
    m_Banner->load = Later(
        [this] {
            // The listener may destroy the banner during this call; SyncBannerView copes with an
            // empty m_Banner.
            FinishLoad(m_Banner->ad, m_Banner->state);
            SyncBannerView();
        },
        kLoadDelay);
    PlaceBannerView();
    // Hides the view of a replaced banner at once, as the new one is neither loaded nor wanted
    // yet.
    SyncBannerView();
}

bool LocalAdMediation::HasBanner(const std::string& adUnitId) const {
    return m_Banner && m_Banner->ad.adUnitId == adUnitId;
}

void LocalAdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
    // Other keys are ignored, and any value but "true" turns adaptive mode off.
    if (!HasBanner(adUnitId) || key != kAdaptiveBanner) return;
    m_Banner->adaptive = value == "true";
    PlaceBannerView();
}

void LocalAdMediation::SetBannerWidth(const std::string& adUnitId, float width) {
    if (!HasBanner(adUnitId)) return;
    // A width of 80 points counts as 120.
    m_Banner->width = std::max(width, kLeastWidth);
    PlaceBannerView();
}

void LocalAdMediation::SetBannerShown(const std::string& adUnitId, bool shown) {
    if (!HasBanner(adUnitId)) return;
    // Remembered even while the ad is loading, so that an early ShowBanner takes effect when the
    // load ends.
    m_Banner->wanted = shown;
    SyncBannerView();
}

void LocalAdMediation::DestroyBanner(const std::string& adUnitId) {
    if (!HasBanner(adUnitId)) return;
    // The load's action reads m_Banner, so it must not run after the reset.
    m_Banner->load.Kill();
    m_Banner.reset();
    SyncBannerView();
}

// Works out the size in points and hands it to the view in world units. Needs a banner to exist,
// which its callers make sure of.
void LocalAdMediation::PlaceBannerView() {
    std::optional<float> width = m_Banner->width;
    float height = 0;
    if (m_Banner->adaptive) {
        // An adaptive banner without a width leaves width empty, and Place then stretches it
        // across the whole edge.
        height = AdaptiveBannerHeight(width.value_or(kFullWidth));
    } else {
        width = width.value_or(kStandardWidth);
        height = static_cast<float>(BrovikGameOpsUtils::DefaultBannerHeight(false));
    }

    if (width) *width /= Screen::kPointsPerUnit;
    m_BannerView->Place({width, height / Screen::kPointsPerUnit, m_Banner->topLeft});
}

// Brings the view in line with m_Banner, and has to follow each change to its state, to wanted or
// to its existence.
void LocalAdMediation::SyncBannerView() {
    const bool loaded =
        m_Banner && (m_Banner->state == LoadState::Ready || m_Banner->state == LoadState::Shown);
    const bool shows = loaded && m_Banner->wanted;
    m_BannerView->Object().SetActive(shows);
    // A banner that was hidden and is shown again returns without a fade and without a second
    // revenue report.
    if (!shows || m_Banner->state == LoadState::Shown) return;

    m_Banner->state = LoadState::Shown;
    m_BannerView->FadeIn();
    ReportLater(&IAdMediationListener::OnAdRevenuePaid, m_Banner->ad);
}

}  // namespace strandix
