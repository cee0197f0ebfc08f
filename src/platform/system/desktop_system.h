// Facts about a desktop machine, with the locale's from ICU.
#pragma once

#include <chrono>

#include "engine/devices/system.h"

namespace strandix {

class DesktopSystem : public ISystem {
public:
    // `openUrl` hands a checked address to the browser.
    explicit DesktopSystem(void (*openUrl)(const std::string&)) : m_OpenUrl(openUrl) {}

    SystemFacts Facts() const override;
    std::optional<std::string> RegionName(std::string_view countryCode) const override;
    std::string FormatDateTime(std::chrono::local_seconds time) const override;
    bool IsNetworkReachable() const override;
    void OpenUrl(const std::string& url) override;

private:
    void (*m_OpenUrl)(const std::string&);
    mutable bool m_Reachable = false;
    mutable std::chrono::steady_clock::time_point m_ReachableUntil;
};

}  // namespace strandix
