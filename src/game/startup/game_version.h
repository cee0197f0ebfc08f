// The version under which the game is published.
#pragma once

#include <string_view>

namespace strandix {

struct GameVersion {
    static constexpr std::string_view versionString = "1.0.1";
    static constexpr int buildNumber = 45;
};

}  // namespace strandix
