// The packaged configuration: [sections] of "key = value" lines, and comment lines that start with ";".
// There is no quoting and no comment after a value. Names are case-sensitive.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "gameops/config/config_value.h"

namespace strandix {

class AppConfigs {
public:
    // A malformed line is logged, ends the reading and leaves the configuration empty. A repeated section or
    // key throws ConfigError, as does a file that cannot be opened.
    void Load(std::span<const std::byte> data);
    void Load(const std::filesystem::path& iniFile);

    bool Contains(std::string_view key, std::string_view section) const;
    // There are no defaults: a missing section or key throws ConfigError.
    ConfigValue GetValue(std::string_view key, std::string_view section) const;

private:
    using Section = std::map<std::string, ConfigValue, std::less<>>;
    using Sections = std::map<std::string, Section, std::less<>>;

    Sections::iterator AddSection(std::string_view name);
    void AddValue(Sections::iterator section, std::string_view line);
    void ReportMalformed(int lineNumber, std::string_view problem);

    Sections _sections;
    // Why the configuration is empty, for the lookup that fails because of it.
    std::string _parseError;
};

}  // namespace strandix
