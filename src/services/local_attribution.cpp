/*
 * Appends what it is told to the file as JSON records, and announces the attribution through a
 * component on a scene object. AttachTo has to come before Start: without the component the start
 * is still recorded, but the listener is never called.
 */
#include "services/local_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace strandix {

// Tells the app where the install came from, a frame after the service has started.
class LocalAttribution::Announcer : public Component {
public:
    // Takes the listener by value because the routine resumes after Start has returned, when a
    // reference to the config's function would no longer be valid.
    Routine Announce(std::function<void(const Attribution&)> listener) {
        co_await WaitFor::NextFrame();
        listener(Attribution{"Organic"});
    }
};

void LocalAttribution::AttachTo(SceneObject& host) {
    m_Announcer = host.Add<Announcer>();
}

void LocalAttribution::Start(AttributionConfig config) {
    const bool isProduction = config.environment == AttributionEnvironment::Production;
    m_File.Append({{"start", isProduction ? "production" : "sandbox"}});
    if (m_Announcer && config.onAttributionChanged) {
        m_Announcer->StartRoutine(m_Announcer->Announce(std::move(config.onAttributionChanged)));
    }
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    // The parameters begin as an empty object, so that an event without any is written with {} and
    // not with null.
    JsonRecord record{{"event", event.token}, {"params", JsonRecord::object()}};
    for (const auto& [key, value] : event.callbackParameters) record["params"][key] = value;
    if (event.revenue) {
        record["revenue"] = event.revenue->amount;
        record["currency"] = event.revenue->currency;
    }
    if (!event.transactionId.empty()) record["transaction_id"] = event.transactionId;
    m_File.Append(record);
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& record) {
    m_File.Append({
        {"ad_revenue", record.source},
        {"revenue", record.revenue.amount},
        {"currency", record.revenue.currency},
        {"network", record.network},
        {"ad_unit", record.adUnit},
        {"placement", record.placement},
    });
}

}  // namespace strandix
