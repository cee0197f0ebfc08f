// An agent adapts the analytics manager to one outside service. User-acquisition (UA) agents feed an
// attribution service; they share a base that turns the manager's hooks into fixed event names.
#pragma once

#include <string_view>

#include "gameops/values/loose_value.h"

namespace strandix {

// For example {{"level", 7}, {"result", "complete"}, {"time", 31.5f}}.
using EventParameters = NamedValues;

// The views passed to these hooks need last no longer than the call. An agent that keeps data for
// later has to copy it, as AdjustAnalyticsAgent does by building events with strings of their own.
class IAnalyticsAgent {
public:
    // The manager owns its agents through pointers to this interface, so deleting one needs a
    // virtual destructor.
    virtual ~IAnalyticsAgent() = default;

    // Decides the routing: an agent that answers true is passed over by TrackEvent unless all
    // agents are asked for, and is the only kind that TrackUAEvent reaches.
    virtual bool IsUAAgent() const = 0;
    virtual void LogSceneName(std::string_view sceneName, std::string_view sceneClass) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEventWithParameters(std::string_view eventName, const EventParameters& parameters) = 0;
    virtual void LogRevenue(std::string_view eventName, double value, std::string_view currency,
                            std::string_view transactionId, std::string_view productId,
                            std::string_view googlePublickKey, std::string_view storeReceiptPayload) = 0;
    virtual void LogAdRevenue(double revenue, std::string_view networkName, std::string_view adUnitId,
                              std::string_view adPlacement) = 0;
    virtual void LogLoyalUser() = 0;
    virtual void LogShowBannerAd() = 0;
    virtual void LogShowInterstitialAd() = 0;
    virtual void LogBannerAdClicked(std::string_view adUnitId, std::string_view adNetwork) = 0;
    virtual void LogInterstitialAdClicked(std::string_view adUnitId, std::string_view adNetwork) = 0;
    virtual void LogCompleteRewardedAd(std::string_view adUnitId, std::string_view adNetwork) = 0;
};

// Each hook here ends in LogEvent, which a derived agent supplies. The advertising hooks are
// final, so a derived agent cannot change which names are sent; only LogLoyalUser may be
// overridden.
class UAAnalyticsAgent : public IAnalyticsAgent {
public:
    // AdjustAnalyticsAgent looks these texts up exactly in its token table, so a changed text
    // loses its token until the table is changed with it.
    static constexpr std::string_view EVENT_LOYAL_USERS = "loyal_users";
    static constexpr std::string_view EVENT_SHOW_AD = "show_ad";
    static constexpr std::string_view EVENT_SHOW_BANNER_AD = "show_banner";
    static constexpr std::string_view EVENT_SHOW_INTERSTITIAL_AD = "show_interstitial";
    static constexpr std::string_view EVENT_CLICK_AD = "click_ad";
    static constexpr std::string_view EVENT_CLICK_BANNER_AD = "click_banner_ad";
    static constexpr std::string_view EVENT_CLICK_INTERSTITIAL_AD = "click_interstitial_ad";
    static constexpr std::string_view EVENT_COMPLETE_REWARDED_ADS = "complete_rewarded_ads";

    bool IsUAAgent() const final { return true; }
    void LogLoyalUser() override { LogEvent(EVENT_LOYAL_USERS); }

    // Sends a general event and then a specific one, so show_ad counts banners and interstitials
    // together. In AdjustAnalyticsAgent each needs its own token, and one can go out without the
    // other.
    void LogShowBannerAd() final {
        LogEvent(EVENT_SHOW_AD);
        LogEvent(EVENT_SHOW_BANNER_AD);
    }

    void LogShowInterstitialAd() final {
        LogEvent(EVENT_SHOW_AD);
        LogEvent(EVENT_SHOW_INTERSTITIAL_AD);
    }

    // The same pairing as for shows. The unit and network are dropped, because these events carry
    // no parameters.
    void LogBannerAdClicked(std::string_view, std::string_view) final {
        LogEvent(EVENT_CLICK_AD);
        LogEvent(EVENT_CLICK_BANNER_AD);
    }

    void LogInterstitialAdClicked(std::string_view, std::string_view) final {
        LogEvent(EVENT_CLICK_AD);
        LogEvent(EVENT_CLICK_INTERSTITIAL_AD);
    }

    // A single event: rewarded ads do not add to show_ad.
    void LogCompleteRewardedAd(std::string_view, std::string_view) final {
        LogEvent(EVENT_COMPLETE_REWARDED_ADS);
    }
};

}  // namespace strandix
