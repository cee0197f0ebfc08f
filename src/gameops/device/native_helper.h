// Questions about the device, answered before the call returns. A failure of the operating system reaches
// the caller as std::runtime_error. What only another mobile platform can tell has a fixed answer here.
#pragma once

#include <functional>
#include <string>

#include "gameops/sdk/device_queries.h"

namespace strandix {

class NativeHelper {
public:
    class AndroidRequestAdvertisingIdentifierAsync {
    public:
        static void Request(const AdvertisingIdCallback& callback);
    };

    // Tracking counts as limited unless it is enabled and there is an identifier to track with.
    static void RequestIsLimitedAdTracking(const std::function<void(bool isLimited)>& callback);

    static std::string GetCountryCode();
    // The English name of the locale's country. Throws when the locale has none.
    static std::string GetCountry();

    // Pixels to a density-independent point.
    static float GetDeviceNativeScale();
    static float GetDeviceScreenSizeHorizontal();
    static float GetDeviceScreenSizeVertical();

    static void CheckSoundSwitchStatus() {}
    static bool IsCheckingSoundSwitch() { return false; }
    static bool IsMuted() { return false; }
    static bool IsTestFlightBuild() { return false; }
    static std::string getIDFA() { return {}; }
    static std::string getIDFV() { return {}; }
    static void InitAdClosedObserver() {}
    static void StartPlayingFullscreenAd() {}
    static void FullScreenAdClosed() {}
    static bool IsFullScreenAdNativeClosed() { return false; }
};

// Whether a screen of this many inches across and down belongs to a tablet rather than a phone.
bool IsTabletSized(float widthInches, float heightInches);

}  // namespace strandix
