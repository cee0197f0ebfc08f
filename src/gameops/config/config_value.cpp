/*
 * Turns the text of one setting into a boolean, a number or a whole number, and throws ConfigError
 * when it does not convert. Each typed getter ends either in a return or in Refuse, which is
 * declared noreturn, so no value has to follow it.
 */
#include "gameops/config/config_value.h"

#include <fmt/format.h>

#include "gameops/values/text.h"

namespace strandix {

ConfigError::ConfigError(std::string_view section, std::string_view key, std::string_view reason)
    : std::runtime_error(fmt::format("[{}] {}: {}", section, key, reason)) {}

bool ConfigValue::BooleanValue() const {
    if (const auto value = ParseBoolean(_rawValue)) return *value;
    Refuse("the value is neither true nor false");
}

double ConfigValue::DoubleValue() const {
    if (const auto value = ParseDouble(_rawValue)) return *value;
    Refuse("the value is not a number");
}

std::int64_t ConfigValue::LongValue() const {
    if (const auto value = ParseLong(_rawValue)) return *value;
    Refuse("the value is not a whole number, or is too large");
}

// The text 3000000000 passes LongValue and is refused here, since the largest int is 2147483647.
int ConfigValue::IntValue() const {
    const std::int64_t value = LongValue();
    if (!std::in_range<int>(value)) Refuse("the value does not fit in 32 bits");
    return static_cast<int>(value);
}

// Without a key the section is left out too, and the message is the bare reason.
void ConfigValue::Refuse(std::string_view reason) const {
    if (_key.empty()) throw ConfigError(std::string(reason));
    throw ConfigError(_section, _key, reason);
}

}  // namespace strandix
