/*
 * Runs an HTTP server on a thread of its own and shares its state with the test under one mutex.
 * The handler records each request and then answers with the reply that was set last, or holds the
 * connection if that reply is silent. The port is chosen before the thread starts, and the
 * constructor waits for the server to run, so Url can be used at once. Destruction has to release
 * the held handlers before it joins the thread.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace strandix {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the reply is looked at, so that silent requests are listed too.
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        if (reply.silent) {
            // The wait gives the mutex up, so the test can still read requests or change the reply
            // while this connection hangs.
            endingChanged.wait(lock, [this] { return ending; });
            return;
        }
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable endingChanged;
    bool ending = false;
    Reply reply;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    const auto serve = [&state](const auto& request, auto& response) { state.Serve(request, response); };
    // Each connection closes after one request, so no idle ones are left to wait for at the end.
    state.server.Get(".*", serve).Post(".*", serve).Put(".*", serve).set_keep_alive_max_count(1);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    PollUntil([] {}, [&state] { return state.server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag changes under the mutex; otherwise a handler between its check and its sleep
        // could miss the notification and block the join.
        const std::lock_guard lock(m_State->mutex);
        m_State->ending = true;
    }
    m_State->endingChanged.notify_all();
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_State->port, path);
}

std::string LoopbackServer::DeadUrl() {
    return "http://127.0.0.1:1/";
}

void LoopbackServer::AnswerWith(Reply reply) {
    const std::lock_guard lock(m_State->mutex);
    m_State->reply = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}

bool PollUntil(const std::function<void()>& step, const std::function<bool()>& condition) {
    // The condition is tested before the first step, so one that already holds costs no step and
    // no sleep.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace strandix
