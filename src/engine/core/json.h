// The one door through which JSON text enters the game. Only the forward declarations are included here:
// a source that looks inside a value includes <nlohmann/json.hpp> itself.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace strandix {

using Json = nlohmann::json;

// Throws std::runtime_error, with a reason fit to show, for text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

}  // namespace strandix
