/*
 * Brings the game up in steps and afterwards fronts the advertisements. OnCreate starts a routine
 * that polls the loading steps, then loads the contexts and the operations layer, whose event
 * marks the ads step as done. Once the routine sees all steps done, CompleteStartUp requests the
 * ads, takes the loading screen away and announces the Init state. A debug run opens its level
 * from a delayed call of its own, which does not wait for the ads. Configuration errors on this
 * path end the game through RunOrQuit.
 */
#include "game/startup/game_manager.h"

#include <algorithm>
#include <memory>

#include "common/flow/event_delegate.h"
#include "common/time/yield_delay.h"
#include "engine/graphics/camera.h"
#include "engine/system/application.h"
#include "engine/time/tween.h"
#include "game/flow/game_controller.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/feedback_service.h"
#include "gameops/ads/ad_manager.h"
#include "gameops/brovik_app.h"

namespace strandix {
namespace {

constexpr const char* kAdsStep = "ads";
constexpr const char* kAdSection = "MAX";
constexpr const char* kAdPlacement = "win_game_ads";
constexpr float kLoadingPollInterval = 0.3333f;
constexpr float kDebugStartDelay = 0.25f;
constexpr int kFrameRate = 60;
constexpr float kShakeStrength = 0.05f;
constexpr float kShakeRandomness = 90;

// Looked up anew on each call. Null means that there is no app instance or that it has no ad
// manager, so callers check before use.
IAdManager* Ads() {
    return BrovikApp::Instance ? BrovikApp::Instance->AdManager() : nullptr;
}

// With a bad configuration the loading screen would stay up for ever, so the game says why and ends.
bool RunOrQuit(const Action& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Notice("The game cannot start: {}", error.what());
        Application::Quit(1);
        // Tells the caller to skip the rest of its start-up work.
        return false;
    }
}

}  // namespace

void GameManager::OnCreate() {
    Instance = this;
    // Filled before the routine starts, since the routine takes the number of steps to wait for
    // from this map.
    m_LoadingSteps = {{kAdsStep, false}};
    StartRoutine(AwaitInitComplete([this] { CompleteStartUp(); }));
    m_AppDatabase.Initialize();
    if (!RunOrQuit([this] { m_BrovikApp->Initialize(); })) return;
    m_BrovikApp->OnAdSDKInitialized.Subscribe(*this, &GameManager::OnAdSDKInitialized);
}

void GameManager::OnStart() {
    Application::SetMultiTouchEnabled(false);
    Application::SetTargetFrameRate(kFrameRate);
    Log::SetEnabled(m_Verbose);
    // Scheduled in normal runs too; StartDebugLevel itself checks m_Debug.
    Tweens::DelayedCall(Object(), kDebugStartDelay, [this] { StartDebugLevel(); });
    AddService<FeedbackService>();
}

Routine GameManager::AwaitInitComplete(Action complete) {
    co_await WaitFor::NextFrame();
    const auto total = std::ssize(m_LoadingSteps);
    // The wait follows the count even when that count is complete. With the one ads step already
    // done, the total is 1, the first count gives 1, and `complete` runs about a third of a second
    // later.
    for (std::ptrdiff_t finished = 0; finished != total;) {
        finished = std::ranges::count(m_LoadingSteps, true, &decltype(m_LoadingSteps)::value_type::second);
        co_await YieldDelay::Wait(kLoadingPollInterval);
    }
    if (complete) complete();
}

void GameManager::OnAdSDKInitialized() {
    m_LoadingSteps[kAdsStep] = true;
    m_BrovikApp->OnAdSDKInitialized.Unsubscribe(*this);
}

void GameManager::CompleteStartUp() {
    if (!RunOrQuit([this] { InitAd(); })) return;
    UIManager::Instance->SetInitLoadingVisibility(false);
    // In a debug run StartDebugLevel opens the level, so the Init state is not raised.
    if (!m_Debug) EventDelegate::GameStateChanged.Raise(GameState::Init, "");
}

void GameManager::StartDebugLevel() {
    if (!m_Debug) return;
    // This writes to the preferences, so a debug run replaces the player's saved level.
    User().SetProgressionLevel(m_DebugLevel);
    m_GameController->GotoLevel(m_DebugLevel);
}

// The intensity sets only the vibrato; the strength is the same for each shake.
void GameManager::ShakeCamera(int intensity, float duration) {
    Tweens::Shake(m_MainCamera->Object(), duration,
                  {.strength = Vector3(kShakeStrength),
                   .vibrato = intensity,
                   .randomness = kShakeRandomness,
                   .fadeOut = true,
                   .harmonic = true});
}

void GameManager::InitAd() {
    const auto adUnit = [this](const char* key) {
        return m_BrovikApp->AppConfigs().GetValue(key, kAdSection).StringValue();
    };
    m_AdBannerId = adUnit("MAX_android_banner_ad_id");
    m_AdInterstitialId = adUnit("MAX_android_interstitial_ad_id");
    m_AdRewardId = adUnit("MAX_android_rewarded_ad_id");

    IAdManager* ads = Ads();
    if (!ads) return;
    // A requested banner shows as soon as it has loaded, and the first level is to have none.
    if (!m_IsAdBannerShowing) ads->DeactiveBannerAd();
    ads->RequestBanner();
    ads->RequestInterstitial(true);
    // The request makes this unit id known to the ad manager. Later checks and shows use the same
    // id.
    ads->RequestRewardedAd(m_AdRewardId, true);
}

void GameManager::ActiveBannerAd() {
    if (!m_IsAdEnabled || !Ads()) return;
    Ads()->ActiveBannerAd();
    m_IsAdBannerShowing = true;
}

// Does not look at m_IsAdEnabled, so a banner can still be hidden after ads have been turned off.
void GameManager::DeactiveBannerAd() {
    if (!Ads()) return;
    Ads()->DeactiveBannerAd();
    m_IsAdBannerShowing = false;
}

bool GameManager::IsRewardedAdLoaded() const {
    return Ads() && Ads()->IsRewardedAdLoaded(m_AdRewardId);
}

void GameManager::ActiveRewardAd(AdCallback completeCallback) {
    // The reward and the closing arrive in separate callbacks that run after this method has
    // returned, so they share the flag. A reward followed by closing reports true; closing early
    // reports false, though the ad was shown.
    const auto granted = std::make_shared<bool>(false);
    const auto onClosed = [granted, completeCallback](bool /*shown*/) {
        if (completeCallback) completeCallback(*granted);
    };
    if (!m_IsAdEnabled || !Ads()) return onClosed(false);
    const auto onReward = [granted](const std::string& /*name*/, double /*amount*/) { *granted = true; };
    Ads()->ShowRewardedAd(kAdPlacement, m_AdRewardId, onReward, onClosed, true);
}

void GameManager::ActiveInterstitialAd(AdCallback completeCallback) {
    const auto onClosed = [completeCallback](bool shown) {
        if (completeCallback) completeCallback(shown);
    };
    // With ads off or no manager, the callback runs before this method returns.
    if (!m_IsAdEnabled || !Ads()) return onClosed(false);
    Ads()->ShowInterstitialAd(m_AdInterstitialId, kAdPlacement, onClosed, true);
}

// Usable once OnCreate has set Instance and added the contexts; neither pointer is checked here.
UserContext& User() {
    return *GameManager::Instance->GetContext<UserContext>();
}

// Usable only after OnStart, which adds the service.
void DoButtonFeedback() {
    GameManager::Instance->GetService<FeedbackService>()->DoButtonFeedback();
}

}  // namespace strandix
