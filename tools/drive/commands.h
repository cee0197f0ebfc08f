// The driver's text commands: wait, press, hold, release, type, pause, resume, shot and state.
#pragma once

#include <string>
#include <string_view>

namespace strandix {

class Driver;

// Carries out one line and answers with one line of JSON: {} when there is nothing to say, {"error":"..."}
// for a bad command.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace strandix
