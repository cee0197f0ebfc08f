/*
 * Starts the driver and answers each line of standard input with one line on standard output,
 * until the input ends or the game asks to exit.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/system/application.h"
#include "platform/system/system_clock.h"

int main(int argc, char** argv) {
    using namespace strandix;
    try {
        const auto parsed = ParseOptions(Program::Driver, argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

        Driver driver(std::get<Options>(parsed), {.startTime = SystemClock().Now()});
        // The exit request is tested first, so the loop does not block on another line after it.
        for (std::string line; !Application::RequestedExit() && std::getline(std::cin, line);) {
            // endl flushes, so a program on a pipe gets this answer before sending more.
            std::cout << RunCommand(driver, line) << std::endl;
        }
        return Application::RequestedExit().value_or(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        Log::Notice("{}", error.what());
        return EXIT_FAILURE;
    }
}
