// The advertising settings that remote configuration can change, and their defaults.
#pragma once

#include <string>

#include "gameops/config/app_configs.h"
#include "gameops/remote/remote_configs.h"

namespace strandix {

struct RemoteAdSettings {
    // Separated by ";".
    std::string testDevices;
    std::string bannerAdId;
    int paddingX = 0;
    int paddingY = 0;
    bool useAdaptiveBanner = false;
    std::string interstitialAdId;
    bool showMediationDebugger = false;

    static NamedValues Defaults(const AppConfigs& packaged);
    // A key without a value reads as empty, and an empty unit id as the packaged one.
    static RemoteAdSettings Read(const IRemoteConfigsManager& remote, const AppConfigs& packaged);
};

}  // namespace strandix
