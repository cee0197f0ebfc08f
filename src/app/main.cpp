#include <cstdlib>
#include <exception>

#include "app/options.h"
#include "app/start_game.h"
#include "engine/core/log.h"
#include "platform/host/window_host.h"

int main(int argc, char** argv) {
    using namespace strandix;
    try {
        const auto parsed = ParseOptions(Program::Game, argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        const auto& options = std::get<Options>(parsed);

        WindowHost host(WindowSettingsFor(options));
        StartGame(options);
        return host.Run();
    } catch (const std::exception& error) {
        Log::Notice("{}", error.what());
        return EXIT_FAILURE;
    }
}
