/*
 * Sends named events, purchases and ad revenue to the attribution SDK. The constructor turns two
 * parallel lists into a table from event name to token, and BuildEvent drops a name that is not in
 * it. What BuildEvent yields goes to Track, which sends it if the service is ready and otherwise
 * queues it. A routine started by the constructor waits for readiness and empties the queue. Ad
 * revenue takes neither step and is passed directly to the SDK.
 */
#include "gameops/analytics/adjust_analytics_agent.h"

#include <utility>

#include "engine/core/log.h"
#include "gameops/config/config_value.h"
#include "gameops/sdk/outside_services.h"

namespace strandix {
namespace {

// Looked up at each use and dereferenced unchecked, so the attribution service must be set in
// OutsideServices before anything is sent.
IAttributionSdk& Sdk() {
    return *OutsideServices::Current().attribution;
}

}  // namespace

AdjustAnalyticsAgent::AdjustAnalyticsAgent(std::string_view /*adjustAppToken*/,
                                           const std::vector<std::string>& eventNames,
                                           const std::vector<std::string>& eventTokens,
                                           IMainAppService& appService)
    : _appService(appService) {
    // Lists of different lengths cannot be paired, so none of the entries is used: three names
    // with two tokens leave the table empty, and named events are then all dropped.
    if (eventNames.size() != eventTokens.size()) {
        Log::Error("Missing length compare eventNames and eventTokens");
    } else {
        for (std::size_t i = 0; i < eventNames.size(); ++i) {
            // emplace keeps the first entry and reports false for a repeat. The position in the
            // message counts from one: for the names a, b, a it is entry 3.
            if (_eventTokens.emplace(eventNames[i], eventTokens[i]).second) continue;
            throw ConfigError("Adjust", "event_names",
                              fmt::format("entry {} repeats an earlier name", i + 1));
        }
    }
    // Last in the constructor, so that a throw above leaves no routine running on an agent that
    // was never completed.
    _appService.StartCoroutine(WaitForAdjustReady());
}

Routine AdjustAnalyticsAgent::WaitForAdjustReady() {
    while (!_appService.IsAdjustReady()) co_await WaitFor::NextFrame();
    // The queue is moved out before the loop, so the member is empty and nothing that happens
    // during sending can disturb the walk.
    for (const auto& event : std::exchange(_pendingEvents, {})) Sdk().TrackEvent(event);
}

void AdjustAnalyticsAgent::LogEventWithParameters(std::string_view eventName,
                                                  const EventParameters& parameters) {
    if (auto event = BuildEvent(eventName, parameters)) Track(std::move(*event));
}

void AdjustAnalyticsAgent::LogRevenue(std::string_view eventName, double value, std::string_view currency,
                                      std::string_view transactionId, std::string_view productId,
                                      std::string_view /*googlePublickKey*/,
                                      std::string_view /*storeReceiptPayload*/) {
    // The ids travel as callback parameters, and the transaction id is also set on the event
    // itself. Without a token for the name, the purchase is not reported.
    auto event = BuildEvent(eventName, {{"transaction_id", transactionId}, {"product_id", productId}});
    if (!event) return;
    event->revenue = Revenue{value, std::string(currency)};
    event->transactionId = transactionId;
    Track(std::move(*event));
}

// Needs no token, so it works even with an empty table. The currency is fixed, so the caller must
// pass an amount in US dollars.
void AdjustAnalyticsAgent::LogAdRevenue(double revenue, std::string_view networkName,
                                        std::string_view adUnitId, std::string_view adPlacement) {
    Sdk().TrackAdRevenue({.source = Sdk().AdRevenueSource(),
                          .revenue = {revenue, "USD"},
                          .network = std::string(networkName),
                          .adUnit = std::string(adUnitId),
                          .placement = std::string(adPlacement)});
}

std::optional<AttributionEvent> AdjustAnalyticsAgent::BuildEvent(std::string_view eventName,
                                                                 const EventParameters& parameters) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto token = _eventTokens.find(eventName);
    if (token == _eventTokens.end()) return std::nullopt;

    AttributionEvent event{.token = token->second};
    for (const auto& [key, value] : parameters) event.callbackParameters.emplace_back(key, value.ToText());
    return event;
}

void AdjustAnalyticsAgent::Track(AttributionEvent event) {
    if (_appService.IsAdjustReady()) {
        Sdk().TrackEvent(event);
    } else {
        // The event owns its strings, so it can wait here after the caller's views have expired.
        _pendingEvents.push_back(std::move(event));
    }
}

}  // namespace strandix
