/*
 * Turns each analytics call into a JSON record for the file. Events and user data go through
 * Record, which drops them while collection is off, whereas the crash reporter writes through a
 * file object of its own and does not look at that switch.
 */
#include "services/local_analytics.h"

#include <nlohmann/json.hpp>

#include "gameops/game_ops_utils.h"

namespace strandix {

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    BrovikGameOpsUtils::RunOnMainThread(*this,
                                        [done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    JsonRecord params = JsonRecord::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visitor assigns the alternative with its own type, so a number is written as a
        // number and not as text.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    Record({{"event", name}, {"params", params}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Record({{"user_property", name}, {"value", value}});
}

void LocalAnalytics::SetUserId(std::string_view userId) {
    Record({{"user_id", userId}});
}

void LocalAnalytics::Record(const JsonRecord& record) {
    if (m_Collecting) m_File.Append(record);
}

void LocalCrashReporter::SetUserId(std::string_view userId) {
    m_File.Append({{"crash_user_id", userId}});
}

}  // namespace strandix
