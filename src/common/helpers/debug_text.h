// Types and values as text, for the debug log.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include <fmt/format.h>

namespace strandix {

// The full name, as the source would spell it.
std::string TypeName(const std::type_info& type);

// An enumeration shows its name where NameOf knows it, and a variant what it holds.
template <class T>
std::string DebugText(const T& value) {
    if constexpr (requires { NameOf(value); }) {
        return std::string(NameOf(value));
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, std::monostate>) {
        return {};
    } else if constexpr (requires { value.valueless_by_exception(); }) {
        return std::visit([](const auto& held) { return DebugText(held); }, value);
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace strandix
