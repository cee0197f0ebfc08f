// Reading values out of text, the same way in every locale. The parsers allow white space around the value
// and give nothing for anything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace strandix {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view Trim(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The entries between semicolons, empty ones included.
std::vector<std::string> SplitList(std::string_view text);

// "true" or "false" in any letter case.
std::optional<bool> ParseBoolean(std::string_view text);
// Decimal digits after an optional sign.
std::optional<std::int64_t> ParseLong(std::string_view text);
// A finite number with "." as its point, "," between groups of digits and an optional exponent.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace strandix
