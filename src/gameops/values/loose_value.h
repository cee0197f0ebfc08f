// A value whose type is settled by whoever receives it: an event's parameter, a remote default.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace strandix {

class LooseValue {
public:
    // No value.
    LooseValue() = default;
    LooseValue(bool value) : m_Value(value) {}
    template <std::signed_integral T>
    LooseValue(T value) : m_Value(std::int64_t{value}) {}
    template <std::unsigned_integral T>
    LooseValue(T value) : m_Value(std::uint64_t{value}) {}
    LooseValue(float value) : m_Value(value) {}
    LooseValue(double value) : m_Value(value) {}
    LooseValue(const char* text) : m_Value(std::string(text)) {}
    LooseValue(std::string_view text) : m_Value(std::string(text)) {}
    LooseValue(std::string text) : m_Value(std::move(text)) {}

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_Value);
    }

    // Numbers convert into each other and text is parsed, which throws ConfigError when it cannot be.
    // No value reads as false, 0 and empty text.
    bool ToBoolean() const;
    double ToDouble() const;
    // Throws ConfigError for a whole number beyond a long's reach, as for its digits.
    std::int64_t ToLong() const;
    // An unsigned whole number above the largest long, which ToLong refuses rather than wraps.
    bool ExceedsLong() const;
    // Booleans read "True" and "False".
    std::string ToText() const;

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string> m_Value;
};

// Named values, in the order they were added.
using NamedValues = std::vector<std::pair<std::string, LooseValue>>;

}  // namespace strandix
