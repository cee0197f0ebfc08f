/*
 * Turns text into numbers, booleans and lists without consulting the locale. The parsers trim
 * first, then require the whole remainder to be consumed, so a partial match such as "12px" gives
 * nothing.
 */
#include "gameops/values/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace strandix {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // from_chars takes a minus but no plus. "+-5" keeps its plus and fails, where stripping it
    // would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Numbers out of range are refused here too, not clamped.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// Commas count only where they follow a digit of the whole part.
std::string WithoutGroupSeparators(std::string_view text) {
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    std::string plain;
    for (const char character : text.substr(0, wholeEnd)) {
        const bool afterDigit = !plain.empty() && std::isdigit(static_cast<unsigned char>(plain.back()));
        // "1,234.5" becomes "1234.5", while the comma in ",5" or "1.2,3" stays and makes the parse
        // fail. Group length is not checked: "1,23" reads as 123.
        if (character != ',' || !afterDigit) plain += character;
    }
    return plain.append(text.substr(wholeEnd));
}

}  // namespace

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // Without the min, text made up solely of these characters would make substr throw.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // When nothing is found, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text) {
    return TrimStart(TrimEnd(text));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::vector<std::string> SplitList(std::string_view text) {
    // Starting with one entry makes empty text yield one empty entry, and "a;" yield two.
    std::vector<std::string> entries(1);
    for (const char character : text) {
        if (character == ';') {
            entries.emplace_back();
        } else {
            entries.back() += character;
        }
    }
    return entries;
}

std::optional<bool> ParseBoolean(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseWhole<std::int64_t>(Trim(text));
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto number = ParseWhole<double>(WithoutGroupSeparators(Trim(text)));
    // from_chars also accepts "inf" and "nan", which stop here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace strandix
