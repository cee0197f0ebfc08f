// The device that speaks HTTP, without ever blocking a frame. Only http and https addresses are served and
// certificates are verified. Redirects are not followed, so headers reach only the host they were meant for.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace strandix {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // In seconds of real time, for the whole exchange.
    float timeout = 60;
    std::size_t maxReplySize = 1 << 20;
};

// A request under way. Destroying it aborts it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    // Ends an unfinished transfer as a network error.
    virtual void Abort() = 0;

    bool IsDone() const { return m_Done; }
    // There was no whole reply: no connection, a time-out, an abort, or too much data.
    bool IsNetworkError() const { return m_Done && m_ResponseCode == 0; }
    // The server answered, but not with a success.
    bool IsHttpError() const { return m_ResponseCode >= kFirstFailureCode; }
    // Empty unless it is one of the two errors.
    const std::string& Error() const { return m_Error; }
    int ResponseCode() const { return m_ResponseCode; }
    const std::string& Body() const { return m_Body; }

protected:
    void Finish(int responseCode, std::string body) {
        m_Done = true;
        m_ResponseCode = responseCode;
        m_Body = std::move(body);
        if (IsHttpError()) m_Error = "HTTP " + std::to_string(responseCode);
    }

    void Fail(std::string error) {
        m_Done = true;
        m_Error = std::move(error);
    }

private:
    static constexpr int kFirstFailureCode = 300;

    bool m_Done = false;
    int m_ResponseCode = 0;
    std::string m_Body;
    std::string m_Error;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // The transfer must not outlive the client.
    virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
    // Moves every transfer on. The engine calls it once a frame.
    virtual void Poll() = 0;
};

}  // namespace strandix
