// The analytics manager's routing. An agent that throws ends the walk, and the agents after it miss that
// call.
#include "gameops/analytics/analytics_manager.h"

#include <utility>

namespace strandix {

// The agent must not be null, since the walks below dereference it unchecked. Agents must not be
// added from inside a walk either, because growing the vector invalidates its iterators.
void AnalyticsManager::AddAgent(std::unique_ptr<IAnalyticsAgent> agent) {
    _analyticsAgents.push_back(std::move(agent));
}

void AnalyticsManager::TrackEvent(Text eventName, bool allAgents) {
    for (const auto& agent : _analyticsAgents) {
        // With allAgents false, a UA agent is skipped; with true, the kind is not even asked.
        if (allAgents || !agent->IsUAAgent()) agent->LogEvent(eventName);
    }
}

void AnalyticsManager::TrackEventWithParameters(Text eventName, const EventParameters& parameters,
                                                bool allAgents) {
    for (const auto& agent : _analyticsAgents) {
        if (allAgents || !agent->IsUAAgent()) agent->LogEventWithParameters(eventName, parameters);
    }
}

void AnalyticsManager::TrackUAEvent(Text eventName) {
    for (const auto& agent : _analyticsAgents) {
        // The complement of TrackEvent without allAgents: calling both with one name reaches each
        // agent once.
        if (agent->IsUAAgent()) agent->LogEvent(eventName);
    }
}

void AnalyticsManager::TrackUAEventWithParameters(Text eventName, const EventParameters& parameters) {
    for (const auto& agent : _analyticsAgents) {
        if (agent->IsUAAgent()) agent->LogEventWithParameters(eventName, parameters);
    }
}

void AnalyticsManager::SetUserProperty(Text name, Text value) {
    // Properties and scene names go to both kinds of agent, with no flag to hold them back from
    // the UA ones.
    for (const auto& agent : _analyticsAgents) agent->SetUserProperty(name, value);
}

void AnalyticsManager::TrackSceneName(Text sceneName, Text sceneClass) {
    for (const auto& agent : _analyticsAgents) agent->LogSceneName(sceneName, sceneClass);
}

}  // namespace strandix
