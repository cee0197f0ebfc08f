/*
 * Turns the command line into options, opens the window, starts the game in it and returns the
 * exit code of the host's loop. Errors end up in the log and give a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "app/options.h"
#include "app/start_game.h"
#include "engine/core/log.h"
#include "platform/host/window_host.h"
#include "platform/system/sqlite_preference_store.h"

int main(int argc, char** argv) {
    using namespace strandix;
    try {
        const auto parsed = ParseOptions(Program::Game, argc, argv);
        // An int means that parsing has already printed what there was to say, such as the help.
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        const auto& options = std::get<Options>(parsed);

        const WindowSettings settings = WindowSettingsFor(options);
        // The inner block handles a folder in use while the window's title is still at hand. By
        // then the host has been destroyed.
        try {
            WindowHost host(settings);
            StartGame(options);
            return host.Run();
        } catch (const FolderInUse& error) {
            // A game started from the desktop has nobody reading its stderr.
            Log::Notice("{}", error.what());
            WindowHost::ShowMessage(settings.title, error.what());
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        Log::Notice("{}", error.what());
        return EXIT_FAILURE;
    }
}
