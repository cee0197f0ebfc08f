/*
 * Decodes UTF-8 from the front of a view, consuming at least one byte per call, so a loop over
 * malformed text still ends.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace strandix {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr int kLongest = 4;

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > kLongest) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, to be read as the next character's start.
        if (text.empty() || !IsUtf8Continuation(text.front())) return kReplacement;
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace strandix
