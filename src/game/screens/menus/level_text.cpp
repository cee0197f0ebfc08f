/*
 * Turns typed text into an int by way of ParseLong, with one warning for both unreadable and
 * oversized numbers.
 */
#include "game/screens/menus/level_text.h"

#include <utility>

#include "engine/core/log.h"
#include "gameops/values/text.h"

namespace strandix {

std::optional<int> ParseLevel(std::string_view text) {
    const auto number = ParseLong(text);
    // A number such as 3000000000 can be read but would not survive the cast.
    if (number && std::in_range<int>(*number)) return static_cast<int>(*number);
    Log::Warning("\"{}\" is not a level number", text);
    return std::nullopt;
}

}  // namespace strandix
