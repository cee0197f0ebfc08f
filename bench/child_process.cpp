/*
 * Starts a program with one end of a socket pair as its standard input and output, and follows it
 * through the other end. The constructor notes the time just before the start, and AwaitLine
 * measures from there as it takes the program's lines in order. PeakMegabytes asks the kernel
 * about the process, so the program must still be running then. The destructor kills it and
 * collects its exit status, so that no zombie stays behind.
 */
#include "bench/child_process.h"

#include <array>
#include <csignal>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace strandix {
namespace {

// In milliseconds.
constexpr int kPatience = 120'000;

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) : m_Name(command.at(0)) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the new program, while the copies that dup2 makes lack
    // that flag and stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("cannot make a socket");
    m_Socket = ends[0];

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);

    m_Start = std::chrono::steady_clock::now();
    const int error = posix_spawn(&m_Id, m_Name.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Once this copy is closed, the program's exit ends the stream, and AwaitLine need not wait
    // out its patience.
    close(ends[1]);
    if (error != 0) {
        // A constructor that throws gets no destructor call, so the socket is closed by hand.
        close(m_Socket);
        throw std::runtime_error("cannot start " + m_Name);
    }
}

ChildProcess::~ChildProcess() {
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
    close(m_Socket);
}

double ChildProcess::AwaitLine(std::string_view expected) {
    std::string line;
    pollfd input{.fd = m_Socket, .events = POLLIN};
    // Reads byte by byte, so that nothing after the newline is taken from the next call. The
    // patience applies to each byte, not to the whole line.
    for (char next = 0; poll(&input, 1, kPatience) == 1 && read(m_Socket, &next, 1) == 1 && next != '\n';)
        line += next;
    if (line != expected)
        throw std::runtime_error(fmt::format("{} did not get as far as \"{}\"", m_Name, expected));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_Start).count();
}

double ChildProcess::PeakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", m_Id));
    for (std::string word; status >> word;) {
        // The kernel gives this in kB, so 51200 becomes 50.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("cannot read the memory of " + m_Name);
}

}  // namespace strandix
