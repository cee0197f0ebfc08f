/*
 * Moves values through three stages: a fetch reads the file on a worker, FinishFetch keeps the
 * result aside, and Activate puts it in use and saves it. GetValue sees activated values first and
 * then the defaults, so a fetch alone changes nothing that the game reads. A failed fetch leaves
 * earlier values as they were.
 */
#include "services/local_remote_config.h"

#include <fstream>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/system/preferences.h"
#include "engine/time/worker.h"
#include "gameops/game_ops_utils.h"
#include "gameops/values/numbers.h"
#include "gameops/values/text.h"
#include "gameops/values/wall_clock.h"

namespace strandix {
namespace {

using Values = LocalRemoteConfig::Values;

constexpr std::uintmax_t kMaxFileSize = 1 << 20;

// Nothing unless the text is one flat object. A null is no value.
std::optional<Values> ReadValues(std::string_view text) {
    try {
        const Json object = ParseJson(text);
        if (!object.is_object()) return std::nullopt;
        Values values;
        for (const auto& [key, value] : object.items()) {
            // One nested object or array makes the whole text invalid; the keys read before it are
            // not kept.
            if (value.is_structured()) return std::nullopt;
            if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return values;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<Values> Download(const std::filesystem::path& path) {
    std::error_code error;
    // Only a definite absence counts as an empty configuration. An error while asking goes on to
    // the size check instead.
    if (!std::filesystem::exists(path, error) && !error) return Values();
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileSize) return std::nullopt;

    std::string text(size, '\0');
    // A file that has shrunk since its size was taken gives a short read, which fails the stream
    // and so the download.
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return ReadValues(text);
}

RemoteValue ReadEachWay(const std::string& text) {
    // The number also stands in for the integer when ParseLong gives nothing, cut off towards
    // zero.
    const double number = ParseDouble(text).value_or(0);
    return {.booleanValue = ParseBoolean(text).value_or(text == "1"),
            .doubleValue = number,
            .longValue = ParseLong(text).value_or(Truncate<std::int64_t>(number)),
            .stringValue = text};
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path file)
    : m_File(std::move(file)),
      m_Activated(ReadValues(Preferences::GetString(kActivatedKey)).value_or(Values())) {}

void LocalRemoteConfig::SetDefaults(const NamedValues& defaults, std::function<void()> done) {
    m_Defaults.clear();
    for (const auto& [key, value] : defaults) m_Defaults[key] = value.ToText();
    BrovikGameOpsUtils::RunOnMainThread(*this, std::move(done));
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheExpiry, std::function<void(bool)> done) {
    if (IsCacheFresh(cacheExpiry)) return BrovikGameOpsUtils::RunOnMainThread(*this, [done] { done(true); });

    // The worker fills this and the completion empties it, so both share its ownership. The path
    // is copied for the worker, which therefore never touches this object.
    const auto values = std::make_shared<std::optional<Values>>();
    Worker::Run(
        *this, [values, file = m_File] { *values = Download(file); },
        [this, values, done] {
            // The caller hears true after a failed download as well; LastFetch tells the two
            // apart.
            FinishFetch(std::move(*values));
            done(true);
        });
}

bool LocalRemoteConfig::IsCacheFresh(std::chrono::seconds cacheExpiry) const {
    const auto age = WallClock::Now() - m_LastFetch.fetchTime;
    // A negative age, after the clock was set back, is not fresh, and neither is any age with an
    // expiry of 0. After a failure the next fetch reads the file again.
    return m_LastFetch.status == FetchStatus::Success && age >= age.zero() && age < cacheExpiry;
}

void LocalRemoteConfig::FinishFetch(std::optional<Values> values) {
    if (values) {
        m_Fetched = std::move(values);
        m_LastFetch = {.status = FetchStatus::Success, .fetchTime = WallClock::Now()};
    } else {
        // The fetch time stays that of the last success, and values still waiting for activation
        // are kept.
        m_LastFetch.status = FetchStatus::Failure;
        m_LastFetch.failureReason = FetchFailureReason::Error;
    }
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    if (m_Fetched) {
        // Replaces the whole set, so a key that has gone from the file falls back to its default.
        // Emptying m_Fetched keeps a second Activate from saving the same values again.
        m_Activated = *std::exchange(m_Fetched, std::nullopt);
        Preferences::SetString(kActivatedKey, Json(m_Activated).dump());
    }
    BrovikGameOpsUtils::RunOnMainThread(*this, [done = std::move(done)] { done(true); });
}

RemoteValue LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&m_Activated, &m_Defaults}) {
        if (const auto entry = values->find(key); entry != values->end()) return ReadEachWay(entry->second);
    }
    return {};
}

}  // namespace strandix
