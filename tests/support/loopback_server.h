// A real HTTP server on the loopback address, which keeps every request and answers as it is told.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace strandix {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        // The names as they were sent.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        // Keeps the connection open and says nothing, until the server ends.
        bool silent = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    // An address on which nothing listens.
    static std::string DeadUrl();

    // For every request from now on.
    void AnswerWith(Reply reply);
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> m_State;
};

// The network runs in real time: calls `step` about every millisecond until the condition holds, and tells
// whether it did within ten seconds.
bool PollUntil(const std::function<void()>& step, const std::function<bool()>& condition);

}  // namespace strandix
