// A remote-configuration service whose server is a file: one flat JSON object. Without the file a fetch
// succeeds with no values; with a malformed one it fails. A fetch is cached within the run, and activated
// values are kept in the preferences.
//
// Every value is a text. It reads as true when it is "true" or "1", and as 0 when it is not a number.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "gameops/sdk/remote_config_sdk.h"

namespace strandix {

class LocalRemoteConfig final : public IRemoteConfigSdk, public Trackable {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view kActivatedKey = "LOCAL_REMOTE_CONFIG_ACTIVATED";

    explicit LocalRemoteConfig(std::filesystem::path file);

    void SetDefaults(const NamedValues& defaults, std::function<void()> done) override;
    void Fetch(std::chrono::seconds cacheExpiry, std::function<void(bool completed)> done) override;
    FetchInfo LastFetch() const override { return m_LastFetch; }
    void Activate(std::function<void(bool succeeded)> done) override;
    RemoteValue GetValue(std::string_view key) const override;

private:
    bool IsCacheFresh(std::chrono::seconds cacheExpiry) const;
    void FinishFetch(std::optional<Values> values);

    std::filesystem::path m_File;
    Values m_Defaults;
    Values m_Activated;
    // Waiting to be activated.
    std::optional<Values> m_Fetched;
    FetchInfo m_LastFetch;
};

}  // namespace strandix
