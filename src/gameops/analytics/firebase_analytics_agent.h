// Feeds the app-analytics service with events, user properties and screen views. Until the service is ready
// they wait; then the events go out first, the properties next and the screen views last.
#pragma once

#include <string>
#include <vector>

#include "gameops/analytics/analytics_agent.h"
#include "gameops/main_app_service.h"

namespace strandix {

class FirebaseAnalyticsAgent final : public IAnalyticsAgent {
public:
    static constexpr std::string_view EVENT_LOYAL_USERS = "LoyalUsers";

    explicit FirebaseAnalyticsAgent(IMainAppService& appService);

    static bool IsIntegralType(const LooseValue& value);

    bool IsUAAgent() const override { return false; }
    void LogSceneName(std::string_view sceneName, std::string_view sceneClass) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view eventName) override { LogEventWithParameters(eventName, {}); }
    void LogEventWithParameters(std::string_view eventName, const EventParameters& parameters) override;
    void LogLoyalUser() override { LogEvent(EVENT_LOYAL_USERS); }

    // Revenue and advertisements reach this service as events of the manager's own.
    void LogRevenue(std::string_view, double, std::string_view, std::string_view, std::string_view,
                    std::string_view, std::string_view) override {}
    void LogAdRevenue(double, std::string_view, std::string_view, std::string_view) override {}
    void LogShowBannerAd() override {}
    void LogShowInterstitialAd() override {}
    void LogBannerAdClicked(std::string_view, std::string_view) override {}
    void LogInterstitialAdClicked(std::string_view, std::string_view) override {}
    void LogCompleteRewardedAd(std::string_view, std::string_view) override {}

private:
    struct EventData {
        std::string EventName;
        EventParameters Parameters;
    };

    struct UserProperty {
        std::string Name;
        std::string Value;
    };

    struct SceneData {
        std::string Name;
        std::string Class;
    };

    Routine WaitForFirebaseReady();

    std::vector<EventData> _pendingEvents;
    std::vector<UserProperty> _pendingUserProperties;
    std::vector<SceneData> _pendingSceneNames;
    IMainAppService& _appService;
};

}  // namespace strandix
