// One value of the configuration: its text, converted afresh by each typed getter.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace strandix {

// A setting is missing, repeated or malformed. The text is one line, fit to show to the owner. It never
// quotes a value, which might be a secret.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // Reads "[section] key: reason".
    ConfigError(std::string_view section, std::string_view key, std::string_view reason);
};

class ConfigValue {
public:
    // The section and the key only serve to name the value in an error.
    explicit ConfigValue(std::string rawValue, std::string section = {}, std::string key = {})
        : _rawValue(std::move(rawValue)), _section(std::move(section)), _key(std::move(key)) {}

    std::string StringValue() const { return _rawValue; }
    void SetStringValue(std::string rawValue) { _rawValue = std::move(rawValue); }

    // These throw ConfigError when the text does not convert.
    bool BooleanValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;
    int IntValue() const;

private:
    [[noreturn]] void Refuse(std::string_view reason) const;

    std::string _rawValue;
    std::string _section;
    std::string _key;
};

}  // namespace strandix
