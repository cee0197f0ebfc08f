// The facade's side of remote configuration: the defaults, the first fetch, and applying the values.
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "gameops/ads/max_ad_manager.h"
#include "gameops/brovik_app.h"
#include "gameops/remote/remote_ad_settings.h"

namespace strandix {

// The flag is set before the event, so handlers already see Firebase as ready. Defaults must be
// complete before Initialize, which receives the list.
void BrovikApp::OnFirebaseReady() {
    _isFirebaseReady = true;
    evtFirebaseInited.Raise();
    SetupDefaultConfigs();
    _remoteConfigsManager->Initialize(_defaultRemoteConfigs);
}

void BrovikApp::AddDefaultRemoteConfig(std::string key, LooseValue value) {
    // A repeated key throws even if its value is the same, and the list is left unchanged.
    if (std::ranges::count(_defaultRemoteConfigs, key, &NamedValues::value_type::first) > 0) {
        throw DuplicateDefault(key);
    }
    _defaultRemoteConfigs.emplace_back(std::move(key), std::move(value));
}

void BrovikApp::SetupDefaultConfigs() {
    for (const auto& [key, value] : RemoteAdSettings::Defaults(_appConfigs))
        AddDefaultRemoteConfig(key, value);
}

// Analytics can trigger this before the manager exists or Firebase is ready, so it checks again
// each frame.
Routine BrovikApp::StartFetchingRemoteConfigs() {
    while (!_remoteConfigsManager || !_remoteConfigsManager->IsInitialized()) co_await WaitFor::NextFrame();

    if (_appConfigs.GetValue("auto_run_first_fetch", "RemoteConfigs").BooleanValue()) {
        Log::Info("[BrovikApp] Start fetching Remote Configs!");
        _remoteConfigsManager->Run();
    } else {
        // With the switch off nothing is fetched here; the game is told to begin the first fetch
        // itself.
        ShouldRunFirstFetchRemoteConfigs.Raise();
    }
}

void BrovikApp::ShouldApplyFetchedConfigs() {
    // Start-up creates the ad manager before this one, so passing this check also means that
    // _adManager is set.
    if (!_remoteConfigsManager) return;
    const auto settings = RemoteAdSettings::Read(*_remoteConfigsManager, _appConfigs);
    SetTestDevices(settings.testDevices);
    _adManager->RefreshBannerConfigs(settings.bannerAdId, settings.paddingX, settings.paddingY,
                                     settings.useAdaptiveBanner);
    _adManager->RefreshInterstitialConfigs(settings.interstitialAdId);
    if (settings.showMediationDebugger) _adManager->ShowMediationDebugger();
    // Raised last, so handlers find the ad manager already refreshed.
    OnRemoteConfigsUpdated.Raise();
}

}  // namespace strandix
