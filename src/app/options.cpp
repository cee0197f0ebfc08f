/*
 * Builds the options from defaults and lets the command line overwrite them. The parser holds
 * references into the options and writes through them as it parses, so they are complete only
 * after that. A wrong value surfaces as a parse error, which becomes a printed message and an exit
 * code.
 */
#include "app/options.h"

#include <charconv>
#include <limits>
#include <random>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "game/startup/game_version.h"
#include "platform/system/folders.h"

namespace strandix {
namespace {

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;

int ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be a number, so "540px" is refused because reading stops before its end.
    if (error != std::errc() || end != text.end() || side < kShortestSide || side > kLongestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
    }
    return side;
}

Vector2Int ParseSize(std::string_view text) {
    const auto cross = text.find('x');
    // "540x960" gives 540 and 960. Without an x the second side is empty and fails as a number,
    // and in "540x960x2" the second side is "960x2", which fails too.
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace

std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv) {
    Options options{.dataFolder = DefaultDataFolder()};
    CLI::App app(program == Program::Game
                     ? "Drag the dots, gather three of a colour, and earn the constellations."
                     : "Runs Strandix without a window: one command a line in, one line of JSON out.");

    app.set_version_flag("--version", fmt::format("Strandix {}", GameVersion::versionString));
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
           "Size of the window (540x960, or smaller if the display is)")
        ->type_name("WxH");
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept ($XDG_DATA_HOME/strandix)")
        ->type_name("DIR");
    app.add_option("--assets", options.assetsFolder, "An assets folder in place of the packaged one")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    app.add_option("--level", options.level, "Make this the current level and open it")
        ->type_name("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
    app.add_flag("--dev-panel", options.devPanel, "Add a control that opens the developer panel");
    app.add_flag("--verbose", options.verbose, "Leave the log on, on stderr");
    // The driver keeps the seed of 1 unless told otherwise, so that its runs can be repeated. The
    // game draws a new seed at each start and does not know the option.
    if (program == Program::Driver) {
        app.add_option("--seed", options.seed, "Seed of everything random (1)")->type_name("N");
    } else {
        options.seed = std::random_device()();
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help, the version or the complaint, and returns zero for the first two.
        return app.exit(error);
    }
    return options;
}

}  // namespace strandix
