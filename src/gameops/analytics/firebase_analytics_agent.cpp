/*
 * Passes events, user properties and scene names on to the Firebase analytics service, and holds
 * them back until Firebase is ready. Each of the three logging methods checks readiness itself and
 * either sends or puts a copy in its own queue. A routine started by the constructor waits for
 * readiness and then runs the queues through the same methods, which now send. Event parameters
 * are turned into the service's types only on sending, so queued events keep their loose values.
 */
#include "gameops/analytics/firebase_analytics_agent.h"

#include <utility>

#include "engine/core/utf8.h"
#include "gameops/sdk/analytics_sdk.h"
#include "gameops/sdk/outside_services.h"

namespace strandix {
namespace {

// The service's limit for a text parameter, in characters.
constexpr int kLongestText = 100;

IAnalyticsSdk& Sdk() {
    return *OutsideServices::Current().analytics;
}

// Counts characters and not bytes, so none is split. For 150 plain letters the loop leaves 50 in
// `rest`, and the first 150 - 50 = 100 are returned. A shorter text comes back whole.
std::string CutToLimit(std::string_view text) {
    std::string_view rest = text;
    for (int count = 0; count < kLongestText && !rest.empty(); ++count) TakeCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

// The service's whole numbers are signed, so a larger unsigned one goes out as its digits.
AnalyticsParameter Typed(const std::string& name, const LooseValue& value) {
    // An unsigned 9223372036854775808 is one too large for a signed 64-bit number, so it falls
    // through to the last line and goes out as text.
    if (FirebaseAnalyticsAgent::IsIntegralType(value) && !value.ExceedsLong()) return {name, value.ToLong()};
    if (value.Is<float>() || value.Is<double>()) return {name, value.ToDouble()};
    return {name, CutToLimit(value.ToText())};
}

}  // namespace

// The routine works on this agent's queues after the constructor has returned, so the agent must
// still exist when Firebase becomes ready.
FirebaseAnalyticsAgent::FirebaseAnalyticsAgent(IMainAppService& appService) : _appService(appService) {
    _appService.StartCoroutine(WaitForFirebaseReady());
}

bool FirebaseAnalyticsAgent::IsIntegralType(const LooseValue& value) {
    return value.Is<std::int64_t>() || value.Is<std::uint64_t>();
}

Routine FirebaseAnalyticsAgent::WaitForFirebaseReady() {
    co_await AwaitFirebaseReady(&_appService);
    // Each queue is moved out before its loop, so a call that queues again adds to the emptied
    // member and not to the list being walked. Order is kept within a queue but not across them:
    // events go first, then properties, then scenes.
    for (const auto& event : std::exchange(_pendingEvents, {})) {
        LogEventWithParameters(event.EventName, event.Parameters);
    }
    for (const auto& property : std::exchange(_pendingUserProperties, {})) {
        SetUserProperty(property.Name, property.Value);
    }
    for (const auto& scene : std::exchange(_pendingSceneNames, {})) LogSceneName(scene.Name, scene.Class);
}

void FirebaseAnalyticsAgent::LogEventWithParameters(std::string_view eventName,
                                                    const EventParameters& parameters) {
    // The name is copied into a string because the view may not outlive this call.
    if (!_appService.IsFirebaseReady()) return _pendingEvents.push_back({std::string(eventName), parameters});

    std::vector<AnalyticsParameter> typed;
    for (const auto& [name, value] : parameters) typed.push_back(Typed(name, value));
    Sdk().LogEvent(eventName, typed);
}

void FirebaseAnalyticsAgent::SetUserProperty(std::string_view name, std::string_view value) {
    if (!_appService.IsFirebaseReady()) {
        return _pendingUserProperties.push_back({std::string(name), std::string(value)});
    }
    Sdk().SetUserProperty(name, value);
}

void FirebaseAnalyticsAgent::LogSceneName(std::string_view sceneName, std::string_view sceneClass) {
    if (!_appService.IsFirebaseReady()) {
        return _pendingSceneNames.push_back({std::string(sceneName), std::string(sceneClass)});
    }
    // The event and its parameter names come from the service, so a scene is sent as its own
    // screen view event.
    const ScreenViewNames names = Sdk().ScreenView();
    const AnalyticsParameter parameters[] = {{names.screenName, std::string(sceneName)},
                                             {names.screenClass, std::string(sceneClass)}};
    Sdk().LogEvent(names.event, parameters);
}

}  // namespace strandix
