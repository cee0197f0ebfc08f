/*
 * Builds the value of a basic authorization header: name and password are joined by a colon,
 * narrowed to one byte per character and written as Base64.
 */
#include "gameops/backend/basic_credentials.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/utf8.h"

namespace strandix {
namespace {

std::string ToLatin1(std::string_view text) {
    constexpr char32_t kLastLatin1 = 0xFF;
    std::string bytes;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        bytes += character <= kLastLatin1 ? static_cast<char>(character) : '?';
    }
    return bytes;
}

// Each group of three bytes becomes four digits of six bits; "=" stands for the bytes that the last one
// lacks.
std::string ToBase64(std::string_view bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        // The group fills 24 bits from the top, and a missing byte leaves zeros. "Hi" gives
        // 0x486900, whose six-bit digits 18, 6 and 36 are "SGk"; position 3 lies beyond the
        // group's size of 2 and becomes "=".
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i)
            bits |= static_cast<std::uint8_t>(group[i]) << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? kDigits[(bits >> (18 - 6 * i)) % 64] : '=';
    }
    return text;
}

}  // namespace

std::string BasicCredentials(std::string_view username, std::string_view password) {
    return "Basic " + ToBase64(ToLatin1(fmt::format("{}:{}", username, password)));
}

}  // namespace strandix
