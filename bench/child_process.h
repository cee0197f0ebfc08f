// Another program, timed by the lines it writes. It is ended with this object.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace strandix {

// What goes wrong throws std::runtime_error.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Reads its next line, which must be this one, and returns the milliseconds since it was started.
    double AwaitLine(std::string_view expected);
    // The most that it has had resident.
    double PeakMegabytes() const;

private:
    std::string m_Name;
    std::chrono::steady_clock::time_point m_Start;
    pid_t m_Id = 0;
    // Its standard input and output.
    int m_Socket = -1;
};

}  // namespace strandix
