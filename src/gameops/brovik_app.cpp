// The facade's app events: the frame-rate and day monitors, pause and quit, and what its services ask of it.
#include "gameops/brovik_app.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/time/frame_time.h"
#include "gameops/ads/max_ad_manager.h"
#include "gameops/game_ops_utils.h"
#include "gameops/sdk/attribution_sdk.h"
#include "gameops/values/numbers.h"
#include "gameops/values/wall_clock.h"

namespace strandix {
namespace {

constexpr int kLowestNormalFPS = 48;

}  // namespace

BrovikApp::BrovikApp(OutsideServices services) : _services(std::move(services)) {}

// Defined here because the header only declares MAXAdManager, and destroying the unique_ptr needs
// the complete type.
BrovikApp::~BrovikApp() = default;

IAdManager* BrovikApp::AdManager() const {
    return _adManager.get();
}

void BrovikApp::OnUpdate() {
    if (_enableFPSCounter) UpdateFPS();
    CheckDateChanged();
}

void BrovikApp::UpdateFPS() {
    const float frameTime = Time::DeltaTime();
    // A frame that took no time has no rate.
    if (frameTime <= 0) return;

    _refreshFPSTimeleft -= frameTime;
    _FPSAccumulate += 1 / frameTime;
    _totalFrames = OneMore(_totalFrames);
    if (_refreshFPSTimeleft > 0) return;

    _averageFPS = Truncate(_FPSAccumulate / static_cast<float>(_totalFrames));
    const bool isLow = _averageFPS < kLowestNormalFPS;
    // Listeners are told only when the state flips, not after every window. An average of 48 is
    // still normal, 47 is low.
    if (isLow != _appInLowPerformance) {
        Log::Warning("[BrovikApp] {}",
                     isLow ? "App is running in low performance!" : "App back to normal performance!");
        _appInLowPerformance = isLow;
        ProcessAppPerfChanged(isLow);
    }
    _FPSAccumulate = 0;
    _totalFrames = 0;
    _refreshFPSTimeleft = _FPSUpdateInterval;
}

void BrovikApp::CheckDateChanged() {
    // The snapshots need the manager. Until it exists _currentDay stays as it is, so a change of
    // day is noticed later instead of being lost.
    if (!_analyticsManager) return;
    const auto today = WallClock::LocalDate();
    if (today == _currentDay) return;

    _currentDay = today;
    OnDateChanged.Raise();
    // Taken after the listeners have run, so that the snapshots include whatever those do to the
    // day's numbers.
    TakeAdNumberSnapshots();
}

void BrovikApp::TakeAdNumberSnapshots() {
    _interstitialAdNumber = _analyticsManager->InterstitialAdNumber();
    _rewardedAdNumber = _analyticsManager->RewardedAdNumber();
}

void BrovikApp::OnPause(bool paused) {
    // Loss of focus and a pause both arrive here, and the comparison turns the pair into one
    // event. The flag changes only after the event, so IsAppPaused still gives the former state
    // while the listeners run.
    if (paused != _isAppPaused) ProcessAppPaused(paused);
    _isAppPaused = paused;
}

void BrovikApp::ProcessAppPaused(bool pauseStatus) {
    // The day may have changed while the app was away. Checking first lets the resume listeners
    // run with the new day already in place.
    if (!pauseStatus) CheckDateChanged();
    OnAppPaused.Raise(pauseStatus);
}

void BrovikApp::OnDestroy() {
    if (_adManager) _adManager->CleanUp();
    // Another BrovikApp may hold the instance, and the end of this one must not unset it.
    if (Instance.Get() == this) Instance = nullptr;
}

void BrovikApp::WaitToFirebaseInit(Action callBack) {
    // Assigning a fresh event drops the earlier listeners; an empty callback then leaves none at
    // all.
    evtFirebaseInited = {};
    if (callBack) evtFirebaseInited.Subscribe(*this, std::move(callBack));
}

void BrovikApp::RequestATTPopupAdjust() {
    IAttributionSdk& attribution = *_services.attribution;
    // The player is asked only while no choice has been made. The answer itself is not used here.
    if (attribution.TrackingAuthorizationStatus() != TrackingAuthorization::NotDetermined) return;
    attribution.RequestTrackingAuthorization([](TrackingAuthorization) {});
}

void BrovikApp::LogAdjustRevenue() {
    if (!_analyticsManager) return;
    _analyticsManager->LogRevenue(LastPurchase.price, LastPurchase.currency, LastPurchase.transactionId,
                                  LastPurchase.productId);
}

std::optional<std::string> BrovikApp::GetOrderIdAndroid(std::string_view storeReceipt) {
    return BrovikGameOpsUtils::GetIAPProductTransactionId(storeReceipt, "unknow");
}

void BrovikApp::RunOnMainThread(Action action) {
    BrovikGameOpsUtils::RunOnMainThread(*this, std::move(action));
}

bool BrovikApp::ShouldMuteVideoAd() const {
    // Without a delegate nothing is muted, and SetAppInputActive below has no effect.
    return FullscreenAdDelegate && FullscreenAdDelegate->ShouldMuteVideoAd();
}

void BrovikApp::SetAppInputActive(bool active) {
    if (FullscreenAdDelegate) FullscreenAdDelegate->FullscreenAdSetAppInputActive(active);
}

// In this pair and the ones below, the subscriber alone identifies a listener, so the callback
// need not be kept for unsubscribing.
void BrovikApp::SubscribeAppPause(const Trackable& subscriber, AppPaused listener) {
    OnAppPaused.Subscribe(subscriber, std::move(listener));
}

void BrovikApp::UnSubscribeAppPause(const Trackable& subscriber) {
    OnAppPaused.UnsubscribeLast(subscriber);
}

void BrovikApp::SubscribeAppQuit(const Trackable& subscriber, Action listener) {
    OnAppQuit.Subscribe(subscriber, std::move(listener));
}

void BrovikApp::UnSubscribeAppQuit(const Trackable& subscriber) {
    OnAppQuit.UnsubscribeLast(subscriber);
}

void BrovikApp::SubscribeAppPerfChanged(const Trackable& subscriber, AppPerfChanged listener) {
    OnAppPerfChanged.Subscribe(subscriber, std::move(listener));
}

void BrovikApp::UnSubscribeAppPerfChanged(const Trackable& subscriber) {
    OnAppPerfChanged.UnsubscribeLast(subscriber);
}

// The event comes from the frame update or from the return after a pause, so a new day is reported
// at the first of these after midnight, not at midnight itself.
void BrovikApp::SubscribeAppDateChanged(const Trackable& subscriber, Action onDateChanged) {
    OnDateChanged.Subscribe(subscriber, std::move(onDateChanged));
}

void BrovikApp::UnSubscribeAppDateChanged(const Trackable& subscriber) {
    OnDateChanged.UnsubscribeLast(subscriber);
}

}  // namespace strandix
