// The command line of the game, and of the driver that runs it without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

#include "engine/core/math.h"

namespace strandix {

struct Options {
    std::optional<Vector2Int> size;
    std::filesystem::path dataFolder;
    // Empty for the packaged one.
    std::filesystem::path assetsFolder;
    std::optional<int> level;
    bool devPanel = false;
    bool verbose = false;
    std::uint64_t seed = 1;
};

enum class Program { Game, Driver };

// Gives an exit code in place of the options when it has printed the help, the version or a complaint.
std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace strandix
