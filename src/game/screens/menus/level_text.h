// Reads a level number that somebody has typed.
#pragma once

#include <optional>
#include <string_view>

namespace strandix {

// A decimal integer, which may have a sign and spaces around it. Any other text is logged and gives nothing.
std::optional<int> ParseLevel(std::string_view text);

}  // namespace strandix
