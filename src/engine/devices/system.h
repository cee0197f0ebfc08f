// The device that answers questions about the machine and its user's locale.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace strandix {

struct SystemFacts {
    std::string operatingSystem;
    std::string deviceModel;
    // ISO 639 and ISO 3166 codes of the locale. The country may be empty.
    std::string languageCode;
    std::string countryCode;
    // The language's English name.
    std::string languageName;
    std::chrono::weekday firstDayOfWeek = std::chrono::Sunday;
};

class ISystem {
public:
    virtual ~ISystem() = default;

    virtual SystemFacts Facts() const = 0;
    // The English name of the region with this ISO 3166 code; nothing for an unknown one.
    virtual std::optional<std::string> RegionName(std::string_view countryCode) const = 0;
    // A date and time as the locale writes them.
    virtual std::string FormatDateTime(std::chrono::local_seconds time) const = 0;
    // Whether the machine is connected to a network.
    virtual bool IsNetworkReachable() const = 0;
    // Opens an http or https page in the browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace strandix
