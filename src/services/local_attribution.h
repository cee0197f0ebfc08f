// An attribution service that needs no account: every install is organic, and what the service receives is
// appended to a file. The app token is not.
//
//     {"start":"production"}
//     {"event":"<token>","params":{}}
//     {"ad_revenue":"<source>","revenue":0.0,"currency":"USD","network":"...","ad_unit":"...","placement":"..."}
#pragma once

#include <filesystem>
#include <utility>

#include "engine/core/ref.h"
#include "gameops/sdk/attribution_sdk.h"
#include "services/json_lines_file.h"

namespace strandix {

class LocalAttribution final : public IAttributionSdk {
public:
    explicit LocalAttribution(std::filesystem::path file) : m_File(std::move(file)) {}

    void AttachTo(SceneObject& host) override;
    void Start(AttributionConfig config) override;

    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& record) override;
    std::string AdRevenueSource() const override { return "local_mediation"; }

    // There is no identifier to track with, and so nothing to ask the player.
    TrackingAuthorization TrackingAuthorizationStatus() const override {
        return TrackingAuthorization::Restricted;
    }
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> done) override {
        done(TrackingAuthorizationStatus());
    }

private:
    class Announcer;

    JsonLinesFile m_File;
    Ref<Announcer> m_Announcer;
};

}  // namespace strandix
