/*
 * Gathers what the game asks about its machine: uname names the system and processor, ICU gives
 * language, country and dates, and getifaddrs tells whether a network is up. ICU's text reaches
 * callers as UTF-8 through one helper. Each answer is worked out anew, except the network one,
 * which is kept in mutable members for a short while. Links go out through the function given to
 * the constructor, once their scheme has been checked.
 */
#include "platform/system/desktop_system.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "engine/core/log.h"

namespace strandix {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::chrono::weekday FirstDayOfWeek() {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    // Must come before the calendar is used, since a failed creation may leave it null.
    if (U_FAILURE(status)) return std::chrono::Sunday;
    // ICU counts Sunday as 1 and chrono as 0, so Monday, 2 in ICU, becomes 1.
    return std::chrono::weekday(calendar->getFirstDayOfWeek(status) - UCAL_SUNDAY);
}

bool HasLiveNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;

    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr; AF_UNSPEC then fails the family
        // test below.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback runs even on a machine that is offline, so it must not count.
        const bool running = (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
        found = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

SystemFacts DesktopSystem::Facts() const {
    // Zeroed, so that the fields read as empty strings should uname fail.
    utsname machine{};
    uname(&machine);
    const icu::Locale& locale = icu::Locale::getDefault();
    icu::UnicodeString language;
    return {
        .operatingSystem = fmt::format("{} {}", machine.sysname, machine.release),
        .deviceModel = fmt::format("PC ({})", machine.machine),
        .languageCode = locale.getLanguage(),
        // ICU makes the plain C locale American, but it names no country.
        .countryCode = std::string_view(locale.getVariant()) == "POSIX" ? "" : locale.getCountry(),
        .languageName = ToUtf8(locale.getDisplayLanguage(icu::Locale::getEnglish(), language)),
        .firstDayOfWeek = FirstDayOfWeek(),
    };
}

std::optional<std::string> DesktopSystem::RegionName(std::string_view countryCode) const {
    // The list ends with a null pointer. Its codes are upper case and must match exactly: "DE" is
    // found, "de" gives nullopt.
    for (const char* const* code = icu::Locale::getISOCountries(); *code; ++code) {
        if (countryCode != *code) continue;
        icu::UnicodeString name;
        return ToUtf8(icu::Locale("", *code).getDisplayCountry(icu::Locale::getEnglish(), name));
    }
    return std::nullopt;
}

std::string DesktopSystem::FormatDateTime(std::chrono::local_seconds time) const {
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kMedium));
    if (!format) return {};

    // The time is local already, so no zone may shift it.
    format->setTimeZone(*icu::TimeZone::getGMT());
    // ICU takes dates as a double of milliseconds since 1970, so 90 seconds become 90000.0.
    const std::chrono::duration<double, std::milli> sinceEpoch = time.time_since_epoch();
    icu::UnicodeString text;
    return ToUtf8(format->format(sinceEpoch.count(), text));
}

bool DesktopSystem::IsNetworkReachable() const {
    // It may be asked every frame, and asking the kernel is not free.
    constexpr std::chrono::seconds kShelfLife(2);
    const auto now = std::chrono::steady_clock::now();
    // The initial deadline is the clock's epoch, so the first call asks at once. An answer
    // obtained at 10 s then serves until 12 s, whether it was yes or no.
    if (now >= m_ReachableUntil) {
        m_Reachable = HasLiveNetworkInterface();
        m_ReachableUntil = now + kShelfLife;
    }
    return m_Reachable;
}

void DesktopSystem::OpenUrl(const std::string& url) {
    // The comparison is case-sensitive, and whatever fails it is logged and goes no further.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return Log::Error("Not a web page: {}", url);
    m_OpenUrl(url);
}

}  // namespace strandix
