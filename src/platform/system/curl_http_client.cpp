/*
 * Runs HTTP requests side by side on one curl multi handle, without blocking. Send makes that
 * handle on first use and adds a transfer to it; the transfer then advances only when Poll is
 * called, which also completes those that have ended. On completion or abort, a transfer detaches
 * from curl before it reports its outcome. A running transfer refers to the client's Multi, so it
 * must be destroyed before the client.
 */
#include "platform/system/curl_http_client.h"

#include <algorithm>
#include <string_view>

#include "platform/system/curl_library.h"

namespace strandix {
namespace {

// A line break in any of these would let it smuggle further headers into the request.
bool HasLineBreak(const HttpRequest& request) {
    const auto breaks = [](std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos;
    };
    return breaks(request.method) || std::ranges::any_of(request.headers, [&](const auto& header) {
               return breaks(header.first) || breaks(header.second);
           });
}

// The result is at least 1, because curl takes 0 as no limit: 0.0004 s gives 1 ms, and so does a
// timeout of zero or less. The cap of a day, 86400000 ms, keeps even an infinite timeout within a
// long.
long Milliseconds(float seconds) {
    constexpr float kLongest = 24 * 60 * 60;
    return seconds > 0 ? std::max(1L, static_cast<long>(std::min(seconds, kLongest) * 1000)) : 1;
}

}  // namespace

class CurlHttpClient::Multi {
public:
    Multi() {
        Curl().GlobalInit(CURL_GLOBAL_DEFAULT);
        handle = Curl().MultiInit();
    }
    ~Multi() {
        Curl().MultiCleanup(handle);
        Curl().GlobalCleanup();
    }

    CURLM* handle;
    // Counts the easy handles now in the multi handle, so that Poll can return at once when there
    // are none.
    int transfers = 0;
};

// One request. m_Handle is set from the constructor until Detach; a null one means that the
// request never started or has ended, and makes a further Detach harmless.
class CurlHttpClient::Transfer : public HttpTransfer {
public:
    Transfer(Multi& multi, const HttpRequest& request)
        : m_Multi(multi), m_MaxReplySize(request.maxReplySize) {
        if (HasLineBreak(request)) {
            Fail("a header holds a line break");
            return;
        }
        m_Handle = Curl().EasyInit();
        if (!m_Handle) {
            Fail("cannot start a request");
            return;
        }
        Configure(request);
        Curl().MultiAddHandle(m_Multi.handle, m_Handle);
        ++m_Multi.transfers;
    }

    ~Transfer() override { Detach(); }

    void Abort() override {
        // A transfer that has ended keeps the outcome it already has.
        if (IsDone()) return;
        Detach();
        Fail("Request aborted");
    }

    void Complete(CURLcode result) {
        long responseCode = 0;
        // The code is kept in the easy handle, so it is read before Detach frees that.
        Curl().EasyGetinfo(m_Handle, CURLINFO_RESPONSE_CODE, &responseCode);
        Detach();
        // A reply with an error status, such as 404, also ends here: curl counts it as CURLE_OK.
        if (result == CURLE_OK) return Finish(static_cast<int>(responseCode), std::move(m_Received));
        Fail(result == CURLE_WRITE_ERROR ? "The reply is too large" : Curl().EasyStrerror(result));
    }

private:
    void Configure(const HttpRequest& request) {
        // Without this, curl holds a long body back until the server asks for it.
        m_Headers = Curl().SlistAppend(m_Headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            // A name and a semicolon is how curl is told to send a header that has no value.
            const std::string line =
                value.empty() ? name + ";" : std::string(name).append(": ").append(value);
            m_Headers = Curl().SlistAppend(m_Headers, line.c_str());
        }

        Curl().EasySetopt(m_Handle, CURLOPT_URL, request.url.c_str());
        Curl().EasySetopt(m_Handle, CURLOPT_PROTOCOLS_STR, "http,https");
        Curl().EasySetopt(m_Handle, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().EasySetopt(m_Handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // A redirect is not followed; its 3xx reply is handed to the caller.
        Curl().EasySetopt(m_Handle, CURLOPT_FOLLOWLOCATION, 0L);
        Curl().EasySetopt(m_Handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Curl keeps the pointer and does not copy the list, so m_Headers has to last as long as
        // the handle.
        Curl().EasySetopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
        Curl().EasySetopt(m_Handle, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
        Curl().EasySetopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
        // An abort must not wait for a name lookup that hangs.
        Curl().EasySetopt(m_Handle, CURLOPT_QUICK_EXIT, 1L);
        // Lets Poll find its way from curl's handle back to this object.
        Curl().EasySetopt(m_Handle, CURLOPT_PRIVATE, this);
        Curl().EasySetopt(m_Handle, CURLOPT_WRITEDATA, this);
        Curl().EasySetopt(m_Handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        if (request.method != "GET") {
            // The size goes first, because the next option copies that many bytes at once; without
            // it, curl would stop at the first zero byte. The copy means that the request need not
            // outlive the constructor.
            Curl().EasySetopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(request.body.size()));
            Curl().EasySetopt(m_Handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Complete
        // reports as too large a reply. With a limit of 10 and 8 received, a piece of 2 fits and
        // one of 3 is refused.
        if (self.m_Received.size() + size > self.m_MaxReplySize) return 0;
        self.m_Received.append(data, size);
        return size;
    }

    void Detach() {
        if (!m_Handle) return;
        // Curl wants a handle taken out of the multi handle before it is cleaned up, and the
        // headers freed only after that.
        Curl().MultiRemoveHandle(m_Multi.handle, m_Handle);
        --m_Multi.transfers;
        Curl().EasyCleanup(std::exchange(m_Handle, nullptr));
        Curl().SlistFreeAll(std::exchange(m_Headers, nullptr));
    }

    Multi& m_Multi;
    CURL* m_Handle = nullptr;
    curl_slist* m_Headers = nullptr;
    std::size_t m_MaxReplySize;
    std::string m_Received;
};

// Defined here, where Multi is complete, since destroying the pointer to it needs the full type.
CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() = default;

std::unique_ptr<HttpTransfer> CurlHttpClient::Send(const HttpRequest& request) {
    if (!m_Multi) m_Multi = std::make_unique<Multi>();
    return std::make_unique<Transfer>(*m_Multi, request);
}

void CurlHttpClient::Poll() {
    if (!m_Multi || m_Multi->transfers == 0) return;

    // Both curl calls need somewhere to write a count, but neither count is used.
    int count = 0;
    Curl().MultiPerform(m_Multi->handle, &count);
    while (const CURLMsg* message = Curl().MultiInfoRead(m_Multi->handle, &count)) {
        void* transfer = nullptr;
        Curl().EasyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value because Complete removes the handle, and curl's message
        // does not survive that.
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Complete(message->data.result);
    }
}

}  // namespace strandix
