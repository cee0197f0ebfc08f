// The local ad service's start-up, its full-screen advertisements and its debugger page.
#include "services/ads/local_ad_mediation.h"

#include <array>

#include <fmt/format.h>

#include "common/look/sorting_layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "services/ads/debugger_page.h"
#include "services/ads/house_ad_page.h"
#include "services/ads/house_banner.h"

namespace strandix {
namespace {

constexpr const char* kProviderName = "Local";
constexpr const char* kNetworkName = "House";
constexpr const char* kRewardLabel = "reward";

std::string FormatName(AdFormat format) {
    if (format == AdFormat::Banner) return "banner";
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

// Builds the three views under one canvas and turns their events into reports to the listener. The
// views are made once and start inactive; later calls only fill, show or hide them.
LocalAdMediation::LocalAdMediation() {
    m_Root = Scene::Build("LocalAds", [this](SceneObject& root) {
        root.Add<Canvas>().SetSortingLayer(SortingLayers::Advertisements);
        m_BannerView = HouseBanner::Build(root);
        m_AdPage = HouseAdPage::Build(root);
        m_Debugger = DebuggerPage::Build(root);
    });

    // The value is there because SyncBannerView keeps the view active only while m_Banner holds
    // one. The ad is copied at the click, so the report survives a banner destroyed in the
    // meantime.
    m_BannerView->clicked.Subscribe(
        *this, [this] { ReportLater(&IAdMediationListener::OnAdClicked, m_Banner.value().ad); });
    m_AdPage->rewardEarned.Subscribe(*this, [this] {
        ReportLater(&IAdMediationListener::OnAdRewardReceived, m_ShownAd, AdReward{kRewardLabel, 1});
    });
    // m_ShownAd is copied as the page closes, so showing another ad before the report is delivered
    // does not change which one it names.
    m_AdPage->closed.Subscribe(*this, [this] { ReportLater(&IAdMediationListener::OnAdHidden, m_ShownAd); });
}

LocalAdMediation::~LocalAdMediation() {
    // The root may have gone first, along with its scene.
    if (m_Root) m_Root->Destroy();
}

std::string LocalAdMediation::ProviderName() const {
    return kProviderName;
}

void LocalAdMediation::Initialize(Action onInitialized) {
    // Goes through Later as the reports do, and so keeps its place among them. An empty action is
    // dropped.
    if (onInitialized) Later(std::move(onInitialized));
}

AdInfo LocalAdMediation::HouseAd(AdFormat format, const std::string& adUnitId) {
    return {.format = format,
            .adUnitId = adUnitId,
            .networkName = kNetworkName,
            .formatName = FormatName(format),
            .revenuePrecision = "exact"};
}

// Actions of the same delay keep their order. None runs once the service is gone, so they may capture it.
Tween LocalAdMediation::Later(Action action, float delay) {
    return Tweens::DelayedCall(*m_Root, delay,
                               [self = Ref<LocalAdMediation>(this), action = std::move(action)] {
                                   // The action may call the listener, which may destroy the
                                   // service, so self is tested again before its members are used.
                                   if (self) action();
                                   // Keeps an open debugger page up to date after each delayed
                                   // action. A plain setter such as SetMuted does not pass through
                                   // here, so its change appears at the next renewal.
                                   if (self && self->m_Debugger->IsOpen()) self->ShowMediationDebugger();
                               });
}

void LocalAdMediation::LoadFullscreenAd(AdFormat format, const std::string& adUnitId) {
    // Overwrites whatever state the unit had, so even a ready ad stops being ready until the new
    // load ends.
    m_Units[{format, adUnitId}] = LoadState::Loading;
    Later(
        [this, ad = HouseAd(format, adUnitId)] {
            // Looks the entry up again by its key and passes it by reference, so that FinishLoad
            // writes the result into the map.
            FinishLoad(ad, m_Units[{ad.format, ad.adUnitId}]);
        },
        kLoadDelay);
}

// Ends a load for full-screen ads and banners alike: state is an entry of m_Units or the banner's
// own. The ad is taken by value, so it stays valid if the listener replaces the banner during the
// call.
void LocalAdMediation::FinishLoad(AdInfo ad, LoadState& state) {
    // Written before the listener is told, so that it can show a full-screen ad straight from
    // OnAdLoaded.
    state = ad.adUnitId.empty() ? LoadState::Failed : LoadState::Ready;
    if (!m_Listener) return;
    if (state == LoadState::Ready) {
        m_Listener->OnAdLoaded(ad);
    } else {
        m_Listener->OnAdLoadFailed(ad, {"The ad unit has no id"});
    }
}

bool LocalAdMediation::IsFullscreenAdReady(AdFormat format, const std::string& adUnitId) const {
    // Uses find, so that asking about an unknown unit does not add it to the map and thus to the
    // debugger page.
    const auto unit = m_Units.find({format, adUnitId});
    return unit != m_Units.end() && unit->second == LoadState::Ready;
}

void LocalAdMediation::ShowFullscreenAd(AdFormat format, const std::string& adUnitId) {
    const AdInfo ad = HouseAd(format, adUnitId);
    // One page serves all full-screen ads, so an open page refuses even a ready one. That ad keeps
    // its Ready state and can be shown later.
    if (m_AdPage->IsOpen() || !IsFullscreenAdReady(format, adUnitId)) {
        const AdError error{m_AdPage->IsOpen() ? "Another ad is showing" : "The ad is not loaded"};
        ReportLater(&IAdMediationListener::OnAdDisplayFailed, ad, error);
        return;
    }

    // Uses the load up: the unit must be loaded again before its next showing.
    m_Units[{format, adUnitId}] = LoadState::Shown;
    m_ShownAd = ad;
    m_AdPage->Open(format == AdFormat::Rewarded);
    // Both reports have the same delay, so the listener hears of the display before the revenue.
    ReportLater(&IAdMediationListener::OnAdDisplayed, ad);
    ReportLater(&IAdMediationListener::OnAdRevenuePaid, ad);
}

void LocalAdMediation::ShowMediationDebugger() {
    // The key and the user's id are secrets: the page tells only whether there is one.
    std::vector<DebuggerPage::Row> rows{{"Provider", kProviderName},
                                        {"Network", kNetworkName},
                                        {"SDK key", m_HasSdkKey ? "set" : "not set"},
                                        {"User id", m_HasUserId ? "set" : "not set"},
                                        {"Test devices", std::to_string(m_TestDeviceCount)},
                                        {"Sound", m_Muted ? "muted" : "on"}};

    const auto addUnit = [&rows](AdFormat format, const std::string& adUnitId, LoadState state) {
        // Indexed by the value of LoadState, so the order must match the enum: Ready is 2 and
        // gives "ready". A new state needs a name here as well.
        constexpr std::array kStateNames{"loading", "failed", "ready", "shown"};
        rows.push_back(
            {adUnitId, fmt::format("{}, {}", FormatName(format), kStateNames[static_cast<int>(state)])});
    };
    // The banner is kept apart from m_Units and gets its row first. The map is sorted by format
    // and then by id, so rows keep their order from one renewal to the next.
    if (m_Banner) addUnit(AdFormat::Banner, m_Banner->ad.adUnitId, m_Banner->state);
    for (const auto& [unit, state] : m_Units) addUnit(unit.first, unit.second, state);
    m_Debugger->Show(rows);
}

}  // namespace strandix
