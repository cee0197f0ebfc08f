// Walking through UTF-8 text one character at a time.
#pragma once

#include <string_view>

namespace strandix {

// Whether this byte continues a character rather than starts one.
constexpr bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Removes the first character of `text`, which is not empty, and returns it; U+FFFD for a malformed one.
char32_t TakeCharacter(std::string_view& text);

}  // namespace strandix
