/*
 * Converts whatever the variant holds to the type a receiver asks for. Each conversion visits the
 * stored alternative: numbers are cast, text is handed to ConfigValue for parsing, and the empty
 * alternative falls through to the neutral result.
 */
#include "gameops/values/loose_value.h"

#include <cmath>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "gameops/config/config_value.h"
#include "gameops/values/numbers.h"

namespace strandix {

bool LooseValue::ToBoolean() const {
    if (const auto* text = std::get_if<std::string>(&m_Value)) return ConfigValue(*text).BooleanValue();
    return ToDouble() != 0;
}

double LooseValue::ToDouble() const {
    const auto convert = []<class T>(const T& value) -> double {
        if constexpr (std::is_same_v<T, std::string>) return ConfigValue(value).DoubleValue();
        if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(value);
        return 0;
    };
    return std::visit(convert, m_Value);
}

std::int64_t LooseValue::ToLong() const {
    // Checked first, because the integral cast below would wrap 9223372036854775808 to a negative
    // number.
    if (ExceedsLong()) throw ConfigError("the value is too large for a long");
    const auto convert = []<class T>(const T& value) -> std::int64_t {
        if constexpr (std::is_same_v<T, std::string>) return ConfigValue(value).LongValue();
        // Under the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5
        // gives 4.
        if constexpr (std::is_floating_point_v<T>) return Truncate<std::int64_t>(std::nearbyint(value));
        if constexpr (std::is_integral_v<T>) return static_cast<std::int64_t>(value);
        return 0;
    };
    return std::visit(convert, m_Value);
}

bool LooseValue::ExceedsLong() const {
    const auto* value = std::get_if<std::uint64_t>(&m_Value);
    return value && !std::in_range<std::int64_t>(*value);
}

std::string LooseValue::ToText() const {
    const auto convert = []<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return {};
        } else if constexpr (std::is_same_v<T, bool>) {
            // fmt would write these in lower case.
            return value ? "True" : "False";
        } else {
            return fmt::format("{}", value);
        }
    };
    return std::visit(convert, m_Value);
}

}  // namespace strandix
