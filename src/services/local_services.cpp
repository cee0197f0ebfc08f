/*
 * Creates one local implementation for each outside service and gives those that keep files their
 * paths inside the data folder.
 */
#include "services/local_services.h"

#include "services/ads/local_ad_mediation.h"
#include "services/local_analytics.h"
#include "services/local_attribution.h"
#include "services/local_device_queries.h"
#include "services/local_remote_config.h"

namespace strandix {

LocalServices::LocalServices(std::filesystem::path dataFolder) {
    // Analytics and crash reporter append to this same file through separate JsonLinesFile
    // objects. That works because the file is opened anew for each record, so neither holds on to
    // it after the other has set it aside.
    const std::filesystem::path analyticsFile = dataFolder / "analytics.jsonl";
    m_Services.adMediation = std::make_shared<LocalAdMediation>();
    m_Services.analytics = std::make_shared<LocalAnalytics>(analyticsFile);
    m_Services.crashReporter = std::make_shared<LocalCrashReporter>(analyticsFile);
    m_Services.attribution = std::make_shared<LocalAttribution>(dataFolder / "attribution.jsonl");
    m_Services.remoteConfig = std::make_shared<LocalRemoteConfig>(dataFolder / "remote_config.json");
    m_Services.device = std::make_shared<LocalDeviceQueries>();
}

}  // namespace strandix
