// Feeds the attribution service. Only events whose name has a token go out; until the service has started
// they wait in order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameops/analytics/analytics_agent.h"
#include "gameops/main_app_service.h"
#include "gameops/sdk/attribution_sdk.h"

namespace strandix {

class AdjustAnalyticsAgent final : public UAAnalyticsAgent {
public:
    // Names and tokens pair up by index. Throws ConfigError for a name that occurs twice.
    AdjustAnalyticsAgent(std::string_view adjustAppToken, const std::vector<std::string>& eventNames,
                         const std::vector<std::string>& eventTokens, IMainAppService& appService);

    void LogSceneName(std::string_view, std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view eventName) override { LogEventWithParameters(eventName, {}); }
    void LogEventWithParameters(std::string_view eventName, const EventParameters& parameters) override;
    void LogRevenue(std::string_view eventName, double value, std::string_view currency,
                    std::string_view transactionId, std::string_view productId,
                    std::string_view googlePublickKey, std::string_view storeReceiptPayload) override;
    void LogAdRevenue(double revenue, std::string_view networkName, std::string_view adUnitId,
                      std::string_view adPlacement) override;

private:
    Routine WaitForAdjustReady();
    std::optional<AttributionEvent> BuildEvent(std::string_view eventName,
                                               const EventParameters& parameters) const;
    void Track(AttributionEvent event);

    std::map<std::string, std::string, std::less<>> _eventTokens;
    std::vector<AttributionEvent> _pendingEvents;
    IMainAppService& _appService;
};

}  // namespace strandix
