// An ad-mediation service that needs no account and no network: it fills every unit with a house
// advertisement for the game itself, which earns nothing. Only a unit without an id fails to load.
//
// It builds its views in the scene, so an engine must be running. Either may be destroyed first.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/tween.h"
#include "gameops/sdk/ad_mediation_sdk.h"

namespace strandix {

class DebuggerPage;
class HouseAdPage;
class HouseBanner;

class LocalAdMediation final : public IAdMediationSdk {
public:
    // Seconds.
    static constexpr float kLoadDelay = 0.2f;

    LocalAdMediation();
    ~LocalAdMediation() override;

    std::string ProviderName() const override;
    void SetListener(Ref<IAdMediationListener> listener) override { m_Listener = listener; }
    void SetSdkKey(const std::string& key) override { m_HasSdkKey = !key.empty(); }
    void SetUserId(const std::string& userId) override { m_HasUserId = !userId.empty(); }
    void SetExtraParameter(const std::string& /*key*/, const std::string& /*value*/) override {}
    void Initialize(Action onInitialized) override;

    void SetDataProcessingOptions(const std::vector<std::string>& /*options*/) override {}
    void SetTestDevices(const std::vector<std::string>& ids) override { m_TestDeviceCount = ids.size(); }
    void SetMuted(bool muted) override { m_Muted = muted; }
    void ShowMediationDebugger() override;

    void LoadFullscreenAd(AdFormat format, const std::string& adUnitId) override;
    bool IsFullscreenAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowFullscreenAd(AdFormat format, const std::string& adUnitId) override;

    // There is one banner at a time: a new one replaces it.
    void CreateBannerAtBottomCentre(const std::string& adUnitId) override;
    void CreateBannerAt(const std::string& adUnitId, Vector2 corner) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void ShowBanner(const std::string& adUnitId) override { SetBannerShown(adUnitId, true); }
    void HideBanner(const std::string& adUnitId) override { SetBannerShown(adUnitId, false); }
    void DestroyBanner(const std::string& adUnitId) override;
    float AdaptiveBannerHeight(float width) const override;

private:
    enum class LoadState { Loading, Failed, Ready, Shown };

    struct Banner {
        AdInfo ad;
        // In world units, as the view is placed.
        std::optional<Vector2> topLeft;
        // In points.
        std::optional<float> width;
        bool adaptive = false;
        bool wanted = false;
        LoadState state = LoadState::Loading;
        Tween load;
    };

    static AdInfo HouseAd(AdFormat format, const std::string& adUnitId);
    Tween Later(Action action, float delay = 0);
    template <class Operation, class... Args>
    void ReportLater(Operation operation, Args... args) {
        Later([=, this] {
            if (m_Listener) (m_Listener.Get()->*operation)(args...);
        });
    }
    void FinishLoad(AdInfo ad, LoadState& state);

    void CreateBanner(const std::string& adUnitId, std::optional<Vector2> topLeft);
    bool HasBanner(const std::string& adUnitId) const;
    void SetBannerShown(const std::string& adUnitId, bool shown);
    void PlaceBannerView();
    void SyncBannerView();

    Ref<SceneObject> m_Root;
    Ref<HouseBanner> m_BannerView;
    Ref<HouseAdPage> m_AdPage;
    Ref<DebuggerPage> m_Debugger;
    Ref<IAdMediationListener> m_Listener;

    std::optional<Banner> m_Banner;
    std::map<std::pair<AdFormat, std::string>, LoadState> m_Units;
    // The one on the page.
    AdInfo m_ShownAd;

    bool m_HasSdkKey = false;
    bool m_HasUserId = false;
    bool m_Muted = false;
    std::size_t m_TestDeviceCount = 0;
};

}  // namespace strandix
